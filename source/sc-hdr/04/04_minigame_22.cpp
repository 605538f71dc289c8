#include "04_minigame_22.h"
#include "common/ClickablePiece.h"
#include "00/00_journal_codes.h"
#include "00/00_move_side_zone_codes.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/SavedState.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_04_minigame_22
{
const MiniGame::Setup kSetup = {"04_minigame_22", 4, 22, 16022, {"22_snd_00", "22_snd_01", "22_snd_02", "01_snd_00"}};
/// Depth of one slider step.
const float kStep = 6.0f;
/// Texture scroll of one slider picture.
const float kPictureStep = 0.191f;
/// Texture scroll of one digit on a strip of four.
const float kDigitStep = 0.25f;
/// A box plate turns a quarter a digit.
const float kPlateTurn = 90.0f;

enum Sound
{
    kPlateSound,
    kSolvedSound,
    kLeverSound,
    kCodeSound
};

String numbered(const char* base, int n)
{
    return ScriptObject::indexedKey(base, n);
}

/// Hides the piece and marks it as taken for the game interface.
void retire(OBJECT_HANDLE piece)
{
    if (!piece)
        return;
    CVirtualScript::setVisible(piece, false);
    ScriptObject::setObjectState(piece, "picked", 1);
}
} // namespace local_04_minigame_22

/// The generator and the box stand in their rooms and run while they are
/// loaded: the tick is the game's own and goes on after the frame's quit.
sc_04_minigame_22::sc_04_minigame_22(int /*mostDerived*/)
    : CRoomGame(local_04_minigame_22::kSetup, data, kSaved, &state, nullptr,
                {MiniGame::kResultShown, MiniGame::kStart, MiniGame::kClose, MiniGame::kPause, MiniGame::kResume,
                 MiniGame::kSave, MiniGame::kHint})
{
}

void sc_04_minigame_22::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == 0 || id != timer)
        return;
    dt = ScriptObject::frameSeconds();
    butProcess();
}

void sc_04_minigame_22::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // Lever releases and the pieces' focus codes mean nothing here.
    if (code == MiniGame::kLeave)
        win();
    else if (PieceCode::numberOf(code, PieceCode::kPress) >= 0)
        click(code - PieceCode::kPress);
    else if (PieceCode::numberOf(code, PieceCode::kOtherPress) >= 0)
        click2(code - PieceCode::kOtherPress);
}

void sc_04_minigame_22::started()
{
    TQ_TRACE(" started()");
    active = 1;
    // Solved before the frame started the game: the code's fade already
    // told only the journal, and the frame would wait for ever.  A fade
    // still under way tells the frame itself when it ends.
    if (state == kBoxOpen || (state == kCodeShown && fade >= 1.0f))
        MiniGame::announceWin(getOwner());
}

void sc_04_minigame_22::closed()
{
    TQ_TRACE(" closed()");
    active = 0;
}

void sc_04_minigame_22::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int w = 0; w < kSliders; ++w)
        position(w) = ScriptObject::random(kSliders);
    for (int w = 0; w < kSliders; ++w)
        solution(w) = w;
    for (int i = 0; i < 20; ++i)
    {
        const int a = ScriptObject::random(kSliders);
        const int b = ScriptObject::random(kSliders);
        if (a != b)
            std::swap(solution(a), solution(b));
    }
    for (int d = 0; d < kPlates; ++d)
        digit(d) = ScriptObject::random(3) + 1;
    saveGame();
}

void sc_04_minigame_22::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // A damaged save must neither index past the sliders' steps nor leave a
    // code the plates can never show.
    if (state < kUnsolved || state > kBoxOpen)
    {
        Log::print("\nWARNING: saved value [%s] = %d is out of range, %d taken instead",
                   makeGameArrayKey(4, 22, -1).c_str(), state, kUnsolved);
        state = kUnsolved;
    }
    for (int w = 0; w < kSliders; ++w)
    {
        Puzzle::repair(4, 22, data, w, 0, 4, 0);
        Puzzle::repair(4, 22, data, kSolutions + w, 0, 4, w);
    }
    for (int d = 0; d < kPlates; ++d)
    {
        Puzzle::repair(4, 22, data, kCode + d, 1, 3, 1);
        Puzzle::repair(4, 22, data, kBox + d, 0, 3, 0);
    }

    for (int w = 0; w < kSliders; ++w)
    {
        Slider& s = sliders[w];
        s.slider = CVirtualScript::findObjectHandle(local_04_minigame_22::numbered("04_06_generator_koda_", w + 1));
        s.lever = CVirtualScript::findObjectHandle(local_04_minigame_22::numbered("04_06_az_generator_koda_", w));
        s.base = s.slider ? getPosition(s.slider) : vec3::ZERO;
        s.start = s.current = s.target = local_04_minigame_22::kStep * position(w);
        s.progress = 0.0f;
        s.moving = 0;
        materialSetTextureScroll("04_generator_koda/04_art" + std::to_string(w + 1), 0.0f,
                                 local_04_minigame_22::kPictureStep * solution(w));
        placeSlider(s);
    }
    for (int d = 0; d < kPlates; ++d)
    {
        Plate& p = plates[d];
        p.door = CVirtualScript::findObjectHandle(local_04_minigame_22::numbered("04_05_az_KodLarec_Door_", d));
        p.sign = "04_generator_koda/04_znak" + std::to_string(d + 1);
        p.plate = local_04_minigame_22::numbered("04_KodLarec/code_", d + 1);
        materialSetTextureScroll(p.sign, 0.0f, state != kUnsolved ? local_04_minigame_22::kDigitStep * digit(d) : 0.0f);
        p.turn.rest(local_04_minigame_22::kPlateTurn * box(d));
        materialSetTextureScroll(p.plate, 0.0f, p.turn.current / 360.0f);
    }
    timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_04_minigame_22::placeSlider(const Slider& s)
{
    TQ_TRACE(" placeSlider(const Slider& s)");
    if (s.slider)
        setPosition(s.slider, s.base - vec3(0.0f, 0.0f, s.current));
}

void sc_04_minigame_22::click(int w)
{
    TQ_TRACE(" click(int w)");
    if (w < 0 || w >= kSliders)
        return;
    sounds.play(local_04_minigame_22::kLeverSound);
    if (--position(w) < 0)
        position(w) = 4;
    startSlide(w);
    saveGame();
}

void sc_04_minigame_22::startSlide(int w)
{
    TQ_TRACE(" startSlide(int w)");
    Slider& s = sliders[w];
    s.start = s.current;
    s.target = local_04_minigame_22::kStep * position(w);
    s.progress = 0.0f;
    s.moving = 1;
}

void sc_04_minigame_22::check()
{
    TQ_TRACE(" check()");
    bool solved = true;
    for (int w = 0; w < kSliders; ++w)
        if (position(w) != solution(w) || sliders[w].moving)
            solved = false;
    if (solved)
        end();
    saveGame();
}

void sc_04_minigame_22::end()
{
    TQ_TRACE(" end()");
    sounds.play(local_04_minigame_22::kSolvedSound);
    state = kCodeShown;
    saveGame();
    for (const Slider& s : sliders)
        local_04_minigame_22::retire(s.lever);
}

void sc_04_minigame_22::click2(int d)
{
    TQ_TRACE(" click2(int d)");
    if (d < 0 || d >= kPlates)
        return;
    sounds.play(local_04_minigame_22::kPlateSound);
    // The strip runs on past its last digit to its first.
    plates[d].turn.stepOn(box(d), 3, local_04_minigame_22::kPlateTurn);
}

void sc_04_minigame_22::check2()
{
    TQ_TRACE(" check2()");
    bool open = true;
    for (int d = 0; d < kPlates; ++d)
        if (box(d) != digit(d) || plates[d].turn.moving)
            open = false;
    if (open)
        end2();
    saveGame();
}

void sc_04_minigame_22::end2()
{
    TQ_TRACE(" end2()");
    state = kBoxOpen;
    saveGame();
    sendNotifyByName("04_05_az_KodLarec_msz", SideZoneCode::kOpen, getOwner());
    for (const Plate& p : plates)
        local_04_minigame_22::retire(p.door);
}

void sc_04_minigame_22::win()
{
    TQ_TRACE(" win()");
    for (int w = 0; w < kSliders; ++w)
    {
        position(w) = solution(w);
        startSlide(w);
    }
    saveGame();
}

void sc_04_minigame_22::butProcess()
{
    TQ_TRACE(" butProcess()");
    if (state == kCodeShown && fade < 1.0f)
    {
        fade += 0.5f * dt;
        // Steps that land exactly on 1 end the fade too, or it would never
        // end at all.
        if (fade >= 1.0f)
        {
            fade = 1.0f;
            sendNotifyByName("journal", JournalCode::kTakeShot, 0);
            if (active)
            {
                MiniGame::announceWin(getOwner());
                sounds.play(local_04_minigame_22::kCodeSound);
            }
        }
        const float f = Easing::overshoot(fade);
        for (int d = 0; d < kPlates; ++d)
            materialSetTextureScroll(plates[d].sign, 0.0f, f * local_04_minigame_22::kDigitStep * digit(d));
    }
    if (state == kUnsolved)
    {
        for (Slider& s : sliders)
        {
            if (!s.moving)
                continue;
            s.progress += dt;
            if (s.progress >= 1.0f)
            {
                s.progress = 1.0f;
                s.moving = 0;
                check();
            }
            s.current = Easing::interp(s.start, s.target, Easing::cosine(s.progress));
        }
        for (const Slider& s : sliders)
            placeSlider(s);
    }
    if (state != kBoxOpen)
    {
        for (Plate& p : plates)
        {
            if (!p.turn.moving)
                continue;
            p.turn.advance(dt);
            if (!p.turn.moving)
                check2();
            materialSetTextureScroll(p.plate, 0.0f, p.turn.current / 360.0f);
        }
    }
}
