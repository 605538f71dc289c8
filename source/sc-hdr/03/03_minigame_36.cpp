/*
 * Runs the card reader. genData draws five distinct cards at random as the expected order.
 * initGame restores cards, homes and the reader's progress from the save. Each tick advances the
 * board pointer, then moves the cards, then moves the display fill. select and deselect are called
 * through the pointer to pick a card up and let it go. A card let go over the reader passes from
 * kToMouth to kSlideIn to kInside and is then judged by readerCheck. returnHome puts rejected
 * cards back, and their materials fade in.
 */
#include "03_minigame_36.h"

#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_03_minigame_36
{
const char* const kCardPrefix = "03_06_game_card_";
const char* const kCardMaterial = "03_36_card/card";
const char* const kFadingCardMaterial = "03_36_card/card_alpha";
const char* const kDisplay = "03_36_displey";
/// Saved as location 2, game 36; no hint once the reader is full.
const MiniGame::Setup kSetup = {"03_minigame_36", 2, 36, 16049,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}, MiniGame::kHintWhileOpen};
const float kDepth = 108.116f;
const float kLift = 6.0f; ///< a carried card hangs this far in front of the plane

enum Sound
{
    kWinSound,
    kPickSound,
    kReaderSound,
    kHomeSound,
};

// Sub-entity 0 carries the card's number and sub-entities 1 and 2 carry the card itself. When
// fading, the "_alpha" materials are used, and moveCards raises their alpha.
void dressCard(const sc_03_minigame_36::_CARD& card, bool fading)
{
    CVirtualScript::setMaterial(card.obj, 0, fading ? card.fadingMaterial : card.numberMaterial);
    for (int sub = 1; sub <= 2; ++sub)
        CVirtualScript::setMaterial(card.obj, sub, fading ? kFadingCardMaterial : kCardMaterial);
}
} // namespace local_03_minigame_36

// The six saved entries are the five expected cards plus progress, with won as the end value and
// timer as the frame tick.
sc_03_minigame_36::sc_03_minigame_36(int /*mostDerived*/) : CGameFrame(local_03_minigame_36::kSetup, saved, kSaved, &won, &timer)
{
    pointer.dragThreshold = 0.2f;
}

void sc_03_minigame_36::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // select picks up whichever card index this last stored.
    focused = i;
}

void sc_03_minigame_36::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // Rejection sampling: card k is redrawn until it differs from the k cards already chosen, so
    // the five entries are distinct indices from 0 to 9.
    for (int k = 0; k < kOrder; ++k)
    {
        int card;
        do
            card = ScriptObject::random(kCards);
        while (std::find(order, order + k, card) != order + k);
        order[k] = card;
    }
    saveGame();
}

void sc_03_minigame_36::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // Each order entry is kept within 0..9, with k as the fallback. progress is kept within 0..5,
    // with 0 as the fallback.
    for (int k = 0; k < kOrder; ++k)
        Puzzle::repair(local_03_minigame_36::kSetup.location, local_03_minigame_36::kSetup.number, saved, k, 0, kCards - 1, k);
    Puzzle::repair(local_03_minigame_36::kSetup.location, local_03_minigame_36::kSetup.number, saved, kOrder, 0, kOrder, 0);

    // These dummy objects mark the two targets of a card's way in: the reader's mouth and its
    // inside.
    slotMouth = getPosition(CVirtualScript::findObjectHandle("03_06_game_card_out"));
    slotInside = getPosition(CVirtualScript::findObjectHandle("03_06_game_card_in"));

    for (int i = 0; i < kCards; ++i)
    {
        _CARD& c = cards[i];
        c.obj = findObjectIndexed(local_03_minigame_36::kCardPrefix, i);
        // The cards' homes are where the scene put them; a card left in
        // the air when the game was last left goes back there.
        if (!homesKnown)
            c.home = getPosition(c.obj);
        c.start = c.current = c.end = c.home;
        setPosition(c.obj, c.home);
        c.numberMaterial = "03_36_card/number_";
        strAddInt(i, c.numberMaterial, 2);
        c.fadingMaterial = c.numberMaterial + "_alpha";
        local_03_minigame_36::dressCard(c, false);
        setVisible(c.obj, true);
        // Every card starts arrived and lying at a fresh random tilt, which is random(60) shifted
        // down by 30 degrees.
        c.t = 1.0f;
        c.tilted = 1;
        c.tiltBlend = 1.0f;
        c.kind = kEase;
        c.tilt = c.angle = static_cast<float>(ScriptObject::random(60) - 30);
    }
    homesKnown = 1;
    // The first `progress` cards of the order are already inside the reader, so they stay hidden.
    for (int k = 0; k < progress; ++k)
        setVisible(cards[order[k]].obj, false);

    // A card carried when the game was left is not carried into this one.
    selected = -1;
    pointer.drop();

    ScriptObject::restartFrameTimer(getOwner(), timer);
    // The fill jumps straight to its value, so nothing animates on entry. For example, progress 3
    // gives 0.5.
    shownFill = targetFill = static_cast<float>(progress) / 6.0f;
}

void sc_03_minigame_36::tick(float inc)
{
    TQ_TRACE(" tick(float inc)");
    // The pointer is updated first, so moveCards reads this frame's planePoint.
    pointer.carryTick(local_03_minigame_36::kDepth, *this, won);
    moveCards(inc);
    moveFill(inc);
}

void sc_03_minigame_36::select()
{
    TQ_TRACE(" select()");
    // Without a focused card the press picks nothing up.
    if (focused < 0 || focused >= kCards)
        return;
    selected = focused;
    pointer.grab();
    _CARD& c = cards[selected];
    // The offset keeps the card where it was grabbed relative to the cursor, with the card lifted
    // by kLift.
    grabOffset = MiniGame::holdOffset(c.current, pointer.planePoint, local_03_minigame_36::kLift);
    // With t reset, the card eases from where it is toward the cursor and straightens as it does.
    c.t = 0.0f;
    c.start = c.current;
    c.tilted = 0;
    // A card caught on its way into the reader is the player's again: it
    // follows the cursor instead of finishing its way in.
    c.kind = kEase;
    sounds.play(local_03_minigame_36::kPickSound);
}

void sc_03_minigame_36::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected < 0)
        return;
    _CARD& c = cards[selected];
    // A card let go with x between -10 and 10 and y above -10 counts as over the reader. Anywhere
    // else it goes home.
    if (c.current.x > -10.0f && c.current.x < 10.0f && c.current.y > -10.0f)
    {
        c.end = slotMouth;
        c.kind = kToMouth;
        c.tilted = 0;
        sounds.play(local_03_minigame_36::kReaderSound);
    }
    else
    {
        c.end = c.home;
        c.kind = kEase;
        c.tilted = 1;
        sounds.play(local_03_minigame_36::kHomeSound);
    }
    // Both ways start from where the card is now.
    c.start = c.current;
    c.t = 0.0f;
    pointer.drop();
    selected = -1;
}

void sc_03_minigame_36::moveCards(float inc)
{
    TQ_TRACE(" moveCards(float inc)");
    if (selected >= 0)
    {
        const vec3& p = pointer.planePoint;
        // While a card is carried, its end follows the cursor each frame. Once its t reaches 1,
        // moveCard snaps it to that end, so it tracks the cursor directly.
        cards[selected].end = vec3(p.x + grabOffset.x, p.y + grabOffset.y, p.z + local_03_minigame_36::kLift);
    }
    for (int i = 0; i < kCards; ++i)
        moveCard(i, inc);

    if (fadeAlpha < 1.0f)
    {
        // The alpha rises 3 per second, so a fade takes about a third of a second. At full alpha
        // every card goes back to its plain materials.
        fadeAlpha = std::min(1.0f, fadeAlpha + 3.0f * inc);
        for (const _CARD& c : cards)
            materialSetAlpha(c.fadingMaterial, fadeAlpha);
        materialSetAlpha(local_03_minigame_36::kFadingCardMaterial, fadeAlpha);
        if (fadeAlpha >= 1.0f)
            for (const _CARD& c : cards)
                local_03_minigame_36::dressCard(c, false);
    }
}

void sc_03_minigame_36::moveCard(int i, float inc)
{
    TQ_TRACE(" moveCard(int i, float inc)");
    _CARD& c = cards[i];
    // An arrived card sits on its end. This is how a carried card keeps following the cursor.
    if (c.t >= 1.0f)
        c.current = c.end;
    else
    {
        const float t = c.t;
        const float s = Easing::smoothStep(t);
        switch (c.kind)
        {
        case kEase:
            c.current = c.start + (c.end - c.start) * Easing::overshoot(t);
            break;
        case kToMouth:
            // An arc: up and over into the reader's mouth.
            c.current.x = Easing::interp(c.start.x, c.end.x, s);
            c.current.z = Easing::interp(c.start.z, c.end.z, s);
            // The y coordinate gets a parabola added on top of the smooth path. At t = 0.5 the
            // extra term is 4 * 0.25 * end.y / 2, which is end.y / 2 above the straight path.
            c.current.y = c.start.y + (c.end.y - c.start.y) * s + 4.0f * t * (1.0f - t) * c.end.y / 2.0f;
            break;
        case kSlideIn:
            c.current = Easing::interp(c.start, c.end, t);
            break;
        default:
            break;
        }
        // Sliding in takes one second. Every other move takes half a second.
        c.t += c.kind == kSlideIn ? inc : 2.0f * inc;
        if (c.t >= 1.0f)
        {
            if (c.kind == kToMouth)
            {
                // At the mouth the card starts a linear slide to slotInside.
                c.kind = kSlideIn;
                c.start = c.current;
                c.end = slotInside;
                c.t = 0.0f;
            }
            else if (c.kind == kSlideIn)
            {
                // Once inside, the card is hidden and judged.
                c.kind = kInside;
                setVisible(c.obj, false);
                readerCheck(i);
            }
        }
    }
    setPosition(c.obj, c.current);

    // The tilt blends at 3 per second toward lying (1) or straight (0). The angle eases between 0
    // and the card's own tilt.
    if (c.tilted)
        c.tiltBlend = std::min(1.0f, c.tiltBlend + 3.0f * inc);
    else
        c.tiltBlend = std::max(0.0f, c.tiltBlend - 3.0f * inc);
    c.angle = c.tilt * Easing::smoothStep(c.tiltBlend);
    setOrientationDeg(c.obj, vec3(0.0f, 0.0f, c.angle));
}

void sc_03_minigame_36::readerCheck(int i)
{
    TQ_TRACE(" readerCheck(int i)");
    // A card that was on its way in when the last right one won has no
    // place in the order: it comes back out and changes nothing.
    if (progress >= kOrder)
    {
        returnHome(i);
        fadeAlpha = 0.0f;
        return;
    }
    // The right card raises progress by one and the fill by a sixth. The fifth card wins, with the
    // display at 5/6.
    if (i == order[progress])
    {
        ++progress;
        targetFill = static_cast<float>(progress) / 6.0f;
        if (progress == kOrder)
            win();
        return;
    }
    // A wrong card comes back out together with the last right card, and progress drops by one,
    // never below 0. For example, at progress 3 a wrong card leaves progress 2 and a fill of 2/6.
    returnHome(i);
    if (progress > 0)
        returnHome(order[progress - 1]);
    progress = std::max(0, progress - 1);
    // Setting the alpha to 0 restarts the fade for the returned cards.
    fadeAlpha = 0.0f;
    targetFill = static_cast<float>(progress) / 6.0f;
}

void sc_03_minigame_36::returnHome(int i)
{
    TQ_TRACE(" returnHome(int i)");
    _CARD& c = cards[i];
    // The card is placed at home at once, arrived and lying tilted, in the fading materials that
    // moveCards brings to full alpha.
    c.start = c.current = c.end = c.home;
    c.t = 1.0f;
    c.kind = kEase;
    c.tilted = 1;
    local_03_minigame_36::dressCard(c, true);
    setVisible(c.obj, true);
}

void sc_03_minigame_36::moveFill(float inc)
{
    TQ_TRACE(" moveFill(float inc)");
    // The fill rises at half a sixth-unit per second and falls at one per second. The display's
    // texture scrolls left by the shown fill.
    if (shownFill < targetFill)
        shownFill = std::min(targetFill, shownFill + 0.5f * inc);
    else if (shownFill > targetFill)
        shownFill = std::max(targetFill, shownFill - inc);
    materialSetTextureScroll(local_03_minigame_36::kDisplay, -shownFill, 0.0f);
}

void sc_03_minigame_36::win()
{
    TQ_TRACE(" win()");
    winGame(local_03_minigame_36::kWinSound);
}
