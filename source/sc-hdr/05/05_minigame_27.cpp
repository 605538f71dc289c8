/*
 * Runs the fish arcade game on a frame timer. Each tick animates the three cabinet buttons and,
 * while a game is on, does several things: it moves the player's fish by the side buttons, drifts
 * five falling fish, tests each of them against the player for a hit and rolls a new fish for any
 * that falls out of the bottom. A hit on the player makes me.state non-zero, and from then on
 * ON_TIME follows a chain of sprite fades: the points fade, game_over shows its message and gives
 * hints, zastavka1 hides the play, and zastavka2 brings back the attract screen and clears
 * playing. ON_CREATE must call initGame before the two screens, since they use the handles it
 * looks up.
 */
#include "05_minigame_27.h"
#include "common/ClickablePiece.h"
#include "00/00_ginterface_codes.h"
#include "00/00_movies_codes.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <cmath>

namespace
{
const char* const kScreenTexture = "05_game_rtt";
// Indexed as buttons[]: entry 0 moves the player's fish towards +x, 1 starts a game, 2 moves it
// towards -x.
const char* const kButtonNames[3] = {"05_02_game_knopka_02", "05_02_game_knopka", "05_02_game_knopka_01"};
const char* const kButtonUp = "orig_05_game/05_game_knopka";
const char* const kButtonDown = "orig_05_game/05_game_knopka_nl";
const char* const kMyLook = "05_02_fish_me";
const char* const kHelpVar = "fish_game_help";
const char* const kOverOption = "fish_game@game_over";
// giveHelp and _near compare the saved hint total with this before anything is added, so one award
// can carry the total past it.
const int kHelpLimit = 5;
// kFirstTip + 1 to kFirstTip + 3 are the tips sent with awards of 1 to 3 hint points.
const int kFirstTip = 16037;
const int kNoMoreHelp = 16041;

// Indices into the sound list loaded in ON_CREATE, in that list's order.
const int kSndButtonA = 0;
const int kSndButtonB = 1;
const int kSndFood = 2;
const int kSndDeath = 3;

/// Gives sub-entity sub of the object the material; a missing object is
/// skipped.
void look(OBJECT_HANDLE obj, int sub, const String& material)
{
    if (obj)
        CVirtualScript::setMaterial(obj, sub, material);
}

/// A random number from 0 to n - 1, drawn anew.
int draw(int n)
{
    return ScriptObject::random(n);
}
} // namespace

void sc_05_minigame_27::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    sounds.load({"27_snd_00", "27_snd_01", "27_snd_02", "27_snd_03"});
    // initGame comes first because zastavka1 and zastavka2 hide and show the handles it finds.
    initGame();
    zastavka1();
    zastavka2();
    // Scrolls the look that fishCatch gives a catcher, so that look is animated whenever it is
    // shown.
    materialSetTextureScroll("05_02_fish_02_me", 0.0f, -0.1f);
}

void sc_05_minigame_27::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    sounds.unload();
}

void sc_05_minigame_27::playSnd(int i)
{
    TQ_TRACE(" playSnd(int i)");
    // Heard only while the player looks at the machine.
    if (getVarI("cur_cam") == 9)
        sounds.play(i);
}

void sc_05_minigame_27::initGame()
{
    TQ_TRACE(" initGame()");
    rttSetAutoUpdated(kScreenTexture, false);
    // The game scene draws into kScreenTexture, which becomes pass 0, unit 0 of the cabinet's
    // display material.
    materialSetTexturePassUnit("orig_05_game/05_game_displei", 0, 0, kScreenTexture);
    setVisibleByName("05_minigame_27.scene", true);

    for (int i = 0; i < 3; ++i)
        buttons[i].handle = CVirtualScript::findObjectHandle(kButtonNames[i]);
    me.handle = CVirtualScript::findObjectHandle(kMyLook);
    scoreMsg.handle = CVirtualScript::findObjectHandle("05_02_fish_msg");
    gameOverMsg.handle = CVirtualScript::findObjectHandle("05_02_game_over");
    scoreObject = CVirtualScript::findObjectHandle("05_02_score");
    background = CVirtualScript::findObjectHandle("05_02_fon");
    backgroundLeft = CVirtualScript::findObjectHandle("05_02_fon_left");
    backgroundRight = CVirtualScript::findObjectHandle("05_02_fon_right");

    // Each fish gets its object and its own indexed material, which is the look it shows in leave.
    for (int i = 0; i < 5; ++i)
    {
        fish[i].handle = findObjectIndexed("05_02_fish_", i);
        fish[i].material = ScriptObject::indexedKey("05_02_fish_05_", i);
    }
    resetPlay();

    // Rest positions are read here, before any press has moved a button, because buttonProcess
    // places each button relative to its rest.
    for (Button& b : buttons)
    {
        if (b.handle)
            b.rest = getPosition(b.handle);
        b.press = 0.0f;
        b.held = 0;
    }

    timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_05_minigame_27::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    (void)from;
    // kNear is handled before the piece-code range test.
    if (code == kNear)
    {
        _near();
        return;
    }
    // A button's loss of focus, press and release; its focus means nothing.
    const int n = code % PieceCode::kStep;
    // Codes outside the span from kFocusLost to the last release code, or with a remainder above
    // 2, name no button; n indexes buttons directly.
    if (code < PieceCode::kFocusLost || code >= PieceCode::kRelease + PieceCode::kStep || n > 2)
        return;
    Button& b = buttons[n];
    if (PieceCode::numberOf(code, PieceCode::kPress) < 0)
    {
        // Lost the mouse, or let go.
        look(b.handle, 0, kButtonUp);
        b.held = 0;
        return;
    }
    look(b.handle, 0, kButtonDown);
    b.held = 1;
    // 1000000 is even, so for a uniform draw the two button sounds are equally likely.
    playSnd(draw(1000000) % 2 == 0 ? kSndButtonB : kSndButtonA);
}

void sc_05_minigame_27::_near()
{
    TQ_TRACE(" _near()");
    // Below kHelpLimit saved hint points the interface gets the first tip, otherwise the
    // no-more-help one: a total of 4 sends kFirstTip, 5 sends kNoMoreHelp.
    sendNotifyByName("interface", getVarI(kHelpVar) < kHelpLimit ? kFirstTip : kNoMoreHelp, 0);
}

void sc_05_minigame_27::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    // At 60 frames a second dt is 0.05, so a fish falling at 5 per unit of dt moves 0.25 per
    // frame.
    dt = ScriptObject::frameSeconds() * 3.0f;
    buttonProcess();
    if (!playing)
    {
        // This is read after buttonProcess, so a press that ON_NOTIFY recorded takes effect on
        // this same tick.
        if (buttons[1].held)
            startGame();
        return;
    }
    fishsProcess();
    msgProcess(scoreMsg);
    msgProcess(gameOverMsg);
    // me.state stays 0 while the player's fish lives; any other value means lost() has run.
    if (me.state == 0)
        return;
    // The player's fish is gone: the points fade, then "game over" fades in
    // and out, and the machine goes back to its attract screen.
    if (scoreMsg.state == 3)
        game_over();
    // t is 0 only on the tick on which msgProcess turned the message from fading in to fading out,
    // so zastavka1 runs once, with the message at full strength.
    if (gameOverMsg.state == 2 && gameOverMsg.t == 0.0f)
        zastavka1();
    // zastavka2 clears playing, so the early return above ends this chain after one call.
    if (gameOverMsg.state == 3)
        zastavka2();
}

void sc_05_minigame_27::buttonProcess()
{
    TQ_TRACE(" buttonProcess()");
    for (Button& b : buttons)
    {
        // press moves at 6 per unit of dt, which is 18 per second, so a full press or release
        // takes about 1/18 of a second before the clamp.
        b.press += (b.held ? 6.0f : -6.0f) * dt;
        if (b.press < 0.0f)
            b.press = 0.0f;
        if (b.press > 1.0f)
            b.press = 1.0f;
        if (b.handle)
            setPosition(b.handle, b.rest + vec3(-0.3f, 0.1f, -2.4f) * b.press);
    }
}

float sc_05_minigame_27::len(const Fish& a, const Fish& b)
{
    TQ_TRACE(" len(const Fish &a, const Fish &b)");
    const float dx = a.pos.x - b.pos.x;
    const float dy = a.pos.y - b.pos.y;
    // The result is squared, so callers compare it with a squared range: fishsProcess's 100 means
    // within 10 units.
    return dy * dy + dx * dx;
}

void sc_05_minigame_27::fishsProcess()
{
    TQ_TRACE(" fishsProcess()");
    // Steering stops once x passes ±40, but the last step can overshoot the limit by up to 20 *
    // dt.
    if (buttons[0].held && me.pos.x < 40.0f)
        me.pos.x += 20.0f * dt;
    if (buttons[2].held && me.pos.x > -40.0f)
        me.pos.x -= 20.0f * dt;

    for (int i = 0; i < 5; ++i)
    {
        Fish& f = fish[i];
        // Chasers speed up towards the player and slow down away from it;
        // food fish do the opposite.
        float factor = 1.0f;
        // d < 0 when the fish heads towards the player's x. Example: a chaser (attraction 0.5) at
        // x 10 with vx -2, with the player at 0, gives d = -20 and so moves at 1.5 * 2 = 3 per
        // unit of dt. A food fish (-0.5) in the same place moves at 1.
        const float d = (f.pos.x - me.pos.x) * f.vx;
        if (d < 0.0f)
            factor = 1.0f + f.attraction;
        else if (d > 0.0f)
            factor = 1.0f - f.attraction;
        // The fall speeds up with the score: 5 per unit of dt at a score of 0, 10 at 1000 and 20
        // at 3000.
        f.pos.y -= (5.0f + 0.005f * score) * dt;
        f.pos.x += factor * f.vx * dt;
        // A fish bounces only when it is past the edge and still heading out, so it is not flipped
        // back and forth on every tick it spends outside.
        if ((f.pos.x > 40.0f && f.vx > 0.0f) || (f.pos.x < -40.0f && f.vx < 0.0f))
            f.vx = -f.vx;

        // A hit needs the fish swimming (state 0) and the player alive, so fish on a leave path
        // are passed over, and so is everything once the player is lost.
        if (len(f, me) < 100.0f && f.state == 0 && me.state == 0)
        {
            switch (f.kind)
            {
            case 4:
                fishAngel(f);
                break;
            case 0:
            case 3:
                fishEaten(me);
                break;
            case 2:
                fishCatch(me, i);
                break;
            case 1:
                fishBoom(me);
                break;
            default:
                break;
            }
        }
        // Fish keep falling in every state, so a leaving or waiting fish also passes -50 and comes
        // back as a new one.
        if (f.pos.y < -50.0f)
            newFish(i);
    }
    // Fish are placed only after all moves and hits of the tick, with the player's fish last.
    for (Fish& f : fish)
        fishProcess(f);
    fishProcess(me);
}

void sc_05_minigame_27::newFish(int i)
{
    TQ_TRACE(" newFish(int i)");
    // Each fish that leaves the bottom while the player lives is worth 5 points, and this includes
    // the first entry of each fish that resetPlay left waiting.
    if (me.state == 0)
    {
        score += 5;
        setScore(score);
    }
    Fish& f = fish[i];
    f.pos.y = 50.0f;
    f.vx = 0.0f;
    f.attraction = 0.0f;
    f.state = 0;
    f.spin = 0.0f;
    f.spinSpeed = 0.0f;
    // draw(5) gives 0 to 4, each kind with a chance of 1 in 5.
    f.kind = draw(5);
    const char* material = "05_02_fish_00";
    switch (f.kind)
    {
    case 0:
        // draw(5) - 2 gives vx from -2 to 2; draw(80) - 40 gives x from -40 to 39.
        f.vx = static_cast<float>(draw(5) - 2);
        f.pos.x = static_cast<float>(draw(80) - 40);
        break;
    case 1:
        // Bombs keep vx 0, so they only fall, spinning at -3 to 2 degrees per tick.
        f.spinSpeed = static_cast<float>(draw(6) - 3);
        f.pos.x = static_cast<float>(draw(80) - 40);
        material = "05_02_fish_01";
        break;
    case 2:
        f.pos.x = static_cast<float>(draw(80) - 40);
        material = "05_02_fish_02";
        break;
    case 3:
        f.attraction = 0.5f;
        // Chasers move across at -5 to 5 and get attraction 0.5.
        f.vx = static_cast<float>(draw(11) - 5);
        f.pos.x = static_cast<float>(draw(80) - 40);
        material = "05_02_fish_03";
        break;
    default:
        f.attraction = -0.5f;
        f.vx = static_cast<float>(draw(7) - 3);
        f.pos.x = static_cast<float>(draw(80) - 40);
        // A food fish heading left (vx < 0) gets the mirrored look; vx 0 keeps the plain one.
        material = f.vx < 0.0f ? "05_02_fish_04_mir" : "05_02_fish_04";
        break;
    }
    look(f.handle, 0, material);
}

void sc_05_minigame_27::fishProcess(Fish& f)
{
    TQ_TRACE(" fishProcess(Fish &f)");
    // A swimming fish sits at pos. Any other fish follows leave's path by t: x = x0 + px t + pw
    // sin t, y = y0 + py t + pa t², at z -98.
    if (f.state == 0)
        setPosition(f.handle, f.pos);
    else
    {
        f.t += dt;
        // With fishEaten's pa of -2 and a py of, say, 7, y peaks at t = 1.75, 6.125 above its
        // origin, and falls after that.
        setPosition(f.handle, vec3(f.x0 + f.px * f.t + f.pw * std::sin(f.t), f.y0 + (f.py + f.pa * f.t) * f.t, -98.0f));
        // A fish on its way out fades over the last ten units of its fall.
        materialSetAlpha(f.material, f.pos.y >= -40.0f ? 1.0f : (f.pos.y + 50.0f) / 10.0f);
    }
    // The spin grows by spinSpeed per tick rather than per dt, so its rate follows the frame rate.
    f.spin += f.spinSpeed;
    setOrientationDeg(f.handle, vec3(0.0f, 0.0f, f.spin));
}

void sc_05_minigame_27::fishAngel(Fish& f)
{
    TQ_TRACE(" fishAngel(Fish &f)");
    playSnd(kSndFood);
    // The award is 100 up to a score of 1000 inclusive and 50 after that: 1000 becomes 1100, then
    // 1150.
    score += score <= 1000 ? 100 : 50;
    setScore(score);
    // The food fish rises from the player's spot at 10 per unit of t and sways across by pw sin t,
    // with pw from -5 to 5.
    leave(f, 1, 0.0f, 10.0f, 0.0f, static_cast<float>(draw(11) - 5));
    // The points sprite rises where the food fish was; play goes on because me.state is still 0.
    msgShow(scoreMsg, f.pos, 1, 1.0f);
}

void sc_05_minigame_27::fishEaten(Fish& f)
{
    TQ_TRACE(" fishEaten(Fish &f)");
    playSnd(kSndDeath);
    // This only redraws the score; nothing is added for the loss.
    setScore(score);
    // Drawn in this order: across, up, then the spin.
    const float px = static_cast<float>(draw(11) - 5);
    const float py = static_cast<float>(draw(5) + 5);
    f.spinSpeed = static_cast<float>(draw(20) - 10);
    f.material = "05_02_fish_07";
    // The fish is thrown -5 to 5 across and 5 to 9 up, then pulled down by pa -2 (see
    // fishProcess).
    leave(f, 1, px, py, -2.0f, 0.0f);
    lost();
}

void sc_05_minigame_27::fishCatch(Fish& f, int i)
{
    TQ_TRACE(" fishCatch(Fish &f, int i)");
    playSnd(kSndDeath);
    // The player's fish vanishes instead of taking a path; state 1 still marks the loss for
    // ON_TIME.
    setVisible(f.handle, false);
    f.state = 1;
    // The catcher switches to the look that ON_CREATE scrolls.
    look(fish[i].handle, 0, "05_02_fish_02_me");
    lost();
}

void sc_05_minigame_27::fishBoom(Fish& f)
{
    TQ_TRACE(" fishBoom(Fish &f)");
    playSnd(kSndDeath);
    f.spinSpeed = 5.0f;
    f.material = kMyLook;
    // Path 2 has py -2 and pa -2, so y = y0 - 2t - 2t², which is 4 below the start at t = 1; the
    // fish also spins at 5 degrees per tick.
    leave(f, 2, static_cast<float>(draw(11) - 5), -2.0f, -2.0f, 0.0f);
    lost();
}

void sc_05_minigame_27::leave(Fish& f, int path, float px, float py, float pa, float pw)
{
    TQ_TRACE(" leave(Fish &f, int path, float px, float py, float pa, float pw)");
    // Any non-zero state takes the fish out of steering, hits and placement by pos.
    f.state = path;
    f.t = 0.0f;
    // Every path starts at the player's fish, even that of a food fish that was only near it.
    f.x0 = me.pos.x;
    f.y0 = me.pos.y;
    f.px = px;
    f.py = py;
    f.pa = pa;
    f.pw = pw;
    f.spin = 0.0f;
    look(f.handle, 0, f.material);
}

void sc_05_minigame_27::lost()
{
    TQ_TRACE(" lost()");
    // The option stays 1 from the loss until zastavka2 sets it back to 0, and 00_movies is sent
    // kCheckPlace after each change.
    setConfigI(kOverOption, 1);
    sendNotifyByName("00_movies", MoviesCode::kCheckPlace, 0);
    msgShow(scoreMsg, me.pos, 1, 1.0f);
}

void sc_05_minigame_27::msgShow(Msg& m, vec3 v, int i, float spd)
{
    TQ_TRACE(" msgShow(Msg &m, vec3 v, int i, float spd)");
    m.speed = spd;
    m.state = 1;
    m.t = 0.0f;
    setVisible(m.handle, true);
    setPosition(m.handle, v);
    // Kinds other than 1 and 3 keep m's last material and scaling.
    if (i == 1)
    {
        m.material = "05_02_fish_06";
        m.scaleFrom = 1.0f;
        m.scaleTo = 2.0f;
        m.scaling = 1;
    }
    else if (i == 3)
    {
        m.material = "05_02_game_over";
        m.scaling = 0;
    }
    look(m.handle, 0, m.material);
    // The alpha starts at 0, and msgProcess raises it from there.
    materialSetAlpha(m.material, 0.0f);
}

void sc_05_minigame_27::msgProcess(Msg& m)
{
    TQ_TRACE(" msgProcess(Msg &m)");
    if (m.state != 1 && m.state != 2)
        return;
    // In (state 1) the sprite grows and shows; out (2) it shrinks back and
    // goes.
    const bool in = m.state == 1;
    // t grows by dt * speed. At speed 1, scoreMsg takes one unit of dt each way, a third of a
    // second; at 0.2, gameOverMsg takes five units, about 1.7 seconds.
    m.t += dt * m.speed;
    materialSetAlpha(m.material, in ? m.t : 1.0f - m.t);
    // Crossing 1 ends the phase: fading in turns to fading out with t reset, and fading out turns
    // to state 3 with the sprite hidden, where ON_TIME reads it.
    if (m.t > 1.0f)
    {
        m.state = in ? 2 : 3;
        if (in)
            m.t = 0.0f;
        else
            setVisible(m.handle, false);
    }
    if (m.scaling)
        setScale(m.handle, vec3(in ? Easing::interp(m.scaleFrom, m.scaleTo, m.t)
                                   : Easing::interp(m.scaleTo, m.scaleFrom, m.t)));
}

void sc_05_minigame_27::game_over()
{
    TQ_TRACE(" game_over()");
    scoreMsg.state = 0;
    Log::print("\n\nGAME OVER");
    msgShow(gameOverMsg, vec3(0.0f, 0.0f, -100.0f), 3, 0.2f);
    // Hint points follow the final score: 3 for 3000 and above, 2 for 2000 to 2999, 1 for 1000 to
    // 1999, none below 1000.
    if (score >= 3000)
        giveHelp(3);
    else if (score >= 2000)
        giveHelp(2);
    else if (score >= 1000)
        giveHelp(1);
}

void sc_05_minigame_27::giveHelp(int num)
{
    TQ_TRACE(" giveHelp(int num)");
    // The limit is checked before anything is added, so a saved 4 plus a 3-point award makes 7.
    const int help = getVarI(kHelpVar);
    if (help < kHelpLimit)
    {
        sendNotifyByName("interface", kFirstTip + num, 0);
        // 00_game_interface gets kAddHints + num alongside the interface's tip kFirstTip + num,
        // and the saved total grows by num.
        sendNotifyByName("00_game_interface", GameCode::kAddHints + num, 0);
        setVarI(kHelpVar, help + num);
    }
    else
        sendNotifyByName("interface", kNoMoreHelp, 0);
}

void sc_05_minigame_27::setScore(int s)
{
    TQ_TRACE(" setScore(int s)");
    // The score shows four digits, thousands to ones, and higher places drop: 12345 shows 2345,
    // and 7 shows 0007.
    setNum(0, s / 1000 % 10);
    setNum(1, s / 100 % 10);
    setNum(2, s / 10 % 10);
    setNum(3, s % 10);
}

void sc_05_minigame_27::setNum(int pos, int s)
{
    TQ_TRACE(" setNum(int pos, int s)");
    // Digit s becomes the material indexed by s under "05_02_score_", set on sub-entity pos of the
    // score object.
    look(scoreObject, pos, ScriptObject::indexedKey("05_02_score_", s));
}

void sc_05_minigame_27::startGame()
{
    TQ_TRACE(" startGame()");
    // The sea background replaces the attract look that zastavka2 set.
    look(background, 0, "05_02_fon");
    setVisible(backgroundLeft, true);
    setVisible(backgroundRight, true);
    for (const Fish& f : fish)
        setVisible(f.handle, true);
    setVisible(me.handle, true);
    setVisible(scoreObject, true);
    // The score goes to 0 before resetPlay, whose waiting fish then bring in the first 5-point
    // entries.
    score = 0;
    setScore(score);

    resetPlay();
    // playing is set last, so the tick that pressed start only starts the game, and play runs from
    // the next tick.
    playing = 1;
}

void sc_05_minigame_27::resetPlay()
{
    TQ_TRACE(" resetPlay()");
    me.pos = vec3(0.0f, -25.0f, -100.0f);
    me.state = 0;
    me.t = 0.0f;
    me.spin = 0.0f;
    // A fish that ate the player last time set it spinning.
    me.spinSpeed = 0.0f;
    me.material = kMyLook;
    look(me.handle, 0, me.material);
    // Both messages are hidden and set to state 0, so no state 3 from the last game lingers into
    // the new one.
    for (Msg* m : {&scoreMsg, &gameOverMsg})
    {
        setVisible(m->handle, false);
        m->state = 0;
    }
    // The fish wait off screen and come in one after another as their
    // count-down (their y) runs below -50.
    for (int i = 0; i < 5; ++i)
    {
        Fish& f = fish[i];
        f.state = 1;
        // Fish i waits at y -25 + 20i: fish 0 comes in after 25 units of fall, fish 4 after 105.
        f.pos = vec3(0.0f, -25.0f + 20.0f * i, -100.0f);
        f.x0 = -100.0f;
        f.y0 = -100.0f;
        f.px = 0.0f;
        f.py = 0.0f;
    }
}

void sc_05_minigame_27::zastavka1()
{
    TQ_TRACE(" zastavka1()");
    // This hides the play but not gameOverMsg, which zastavka2 hides later.
    for (const Fish& f : fish)
        setVisible(f.handle, false);
    setVisible(backgroundLeft, false);
    setVisible(backgroundRight, false);
    setVisible(me.handle, false);
    setVisible(scoreMsg.handle, false);
    setVisible(scoreObject, false);
    setVisible(background, false);
}

void sc_05_minigame_27::zastavka2()
{
    TQ_TRACE(" zastavka2()");
    setConfigI(kOverOption, 0);
    sendNotifyByName("00_movies", MoviesCode::kCheckPlace, 0);
    look(background, 0, "05_02_fon2");
    setVisible(background, true);
    setVisible(gameOverMsg.handle, false);
    // With playing at 0, ON_TIME goes back to waiting for the start button.
    playing = 0;
}

