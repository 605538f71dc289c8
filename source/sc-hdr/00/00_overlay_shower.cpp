/*
 * Shows a found document full-screen in four phases kept in phase, driven by the fader's answers.
 * A kShow from anyone but the fader, while idle, stores the requester and starts the opening fade
 * through makeShot. At the fader's FaderCode::kCovered, faderMsg shows the overlays. When
 * fader_code comes back from the fader, faderEnd starts a per-frame timer. ON_TIME waits for a
 * fresh press and calls makeShot2. The closing fade then hides everything in faderMsg, and
 * faderEnd returns kShow to the requester. With super_effect 1, ON_TIME first plays a two-step
 * sheet animation and ignores presses until it ends.
 */
#include "00_overlay_shower.h"
#include "00_fader_codes.h"
#include "00_ginterface_codes.h"
#include "00_journal_codes.h"
#include "02/02_cam_move_codes.h"

#include "Log.h"
#include "Object.h"
#include "Trace.h"
#include "common/Easing.h"
#include "ScriptObject.h"

#include <string>

namespace local_00_overlay_shower
{
// kSheet is used both as a material (its colour) and as an object name (its scale); kSheetFont is
// the material whose alpha fades the text in.
const char* const kSheet = "03_doc2_fail";
const char* const kSheetFont = "Fonts/00_journal_font";

/// prefix + NN (two digits) + suffix.
String paramName(const char* prefix, int index, const char* suffix = "")
{
    String name = prefix;
    // For example, paramName("pos_", 3, "_x") gives "pos_03_x".
    CVirtualScript::strAddInt(index, name, 2);
    return name + suffix;
}
} // namespace local_00_overlay_shower

void sc_00_overlay_shower::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    const OBJECT_HANDLE self = getOwner();
    // An empty scene makes overVisible skip the scene objects entirely.
    if (!getObjParamS(self, "scene", scene))
        scene.clear();
    super_effect = getObjParamI(self, "super_effect");

    count = 0;
    String over;
    // Indexes are read from 00 upwards and the list ends at the first missing "over_NN", so a gap
    // hides every later entry.
    for (int i = 0; getObjParamS(self, local_00_overlay_shower::paramName("over_", i), over); ++i)
    {
        if (count == kMaxOvers)
        {
            Log::print("\nWARNING: 00_overlay_shower: more than %d overlays on %s, the rest are left out", kMaxOvers,
                       getName().c_str());
            break;
        }
        SHOWER_OVER& entry = overs[count];
        // Each entry is reset to the SHOWER_OVER defaults before it is filled.
        entry = SHOWER_OVER();
        entry.over = over;
        entry.level = 1;
        // "inner_NN" is read only when "cont_NN" exists, so an inner without a cont leaves the
        // entry at level 1.
        if (getObjParamS(self, local_00_overlay_shower::paramName("cont_", i), entry.cont))
        {
            entry.level = 2;
            if (getObjParamS(self, local_00_overlay_shower::paramName("inner_", i), entry.inner))
                entry.level = 3;
        }
        entry.rot = getObjParamI(self, local_00_overlay_shower::paramName("rot_", i));
        entry.str = getObjParamI(self, local_00_overlay_shower::paramName("str_", i));
        entry.width = getObjParamI(self, local_00_overlay_shower::paramName("width_", i));
        getObjParamF(self, local_00_overlay_shower::paramName("pos_", i, "_x"), entry.pos_x);
        getObjParamF(self, local_00_overlay_shower::paramName("pos_", i, "_y"), entry.pos_y);
        getObjParamF(self, local_00_overlay_shower::paramName("char_", i, "_height"), entry.char_height);
        // has_var is 1 only when "var_NN" is present; overVisible then writes that variable into
        // the element.
        entry.has_var = getObjParamS(self, local_00_overlay_shower::paramName("var_", i), entry.var) ? 1 : 0;
        ++count;
    }
    // The document starts hidden.
    overVisible(0);
    // A zero handle makes fade() switch the document without a fade.
    fader = CVirtualScript::findObjectHandle("00_fader");
}

void sc_00_overlay_shower::overVisible(int v)
{
    TQ_TRACE(" overVisible(int v)");
    if (!scene.empty())
    {
        // While shown, the scene is parented to "Camera"; on hiding it gets the empty parent name.
        setParentByName(v ? "Camera" : "", scene);
        setVisibleByName(scene, v != 0);
    }
    for (int i = 0; i < count; ++i)
    {
        const SHOWER_OVER& entry = overs[i];
        const char* o = entry.over.c_str();
        // Level 1 acts on the overlay itself, 2 on cont, 3 on inner of cont.
        const char* e = entry.level >= 2 ? entry.cont.c_str() : nullptr;
        const char* c = entry.level >= 3 ? entry.inner.c_str() : nullptr;
        // The overlay itself is always switched; its element is switched too only from level 2 up.
        overlaySetVisible(o, nullptr, nullptr, v != 0);
        if (e)
            overlaySetVisible(o, e, c, v != 0);
        if (entry.has_var == 1)
        {
            // The variable is read at each show and each hide, so the text shows its value at that
            // moment in decimal.
            const String text = std::to_string(getVarI(entry.var));
            Log::print("\nshower <%s> %d", text.c_str(), entry.level);
            // The overlay alone has no text to take the value.
            if (e)
                overlaySetCaptionText(o, e, c, text.c_str());
        }
        // A non-zero width sets the string-table text wrapped to that width; otherwise it is set
        // as a plain caption.
        if (entry.str != 0 && e)
        {
            if (entry.width != 0)
                overlaySetTextById(o, e, c, entry.str, entry.width);
            else
                overlaySetCaption(o, e, c, entry.str, -1, 0, nullptr);
        }
        // The position applies only when showing and only when both coordinates are above 0, so
        // the default of -1 keeps the loaded position.
        if (v == 1 && entry.pos_x > 0.0f && entry.pos_y > 0.0f && e)
            overlaySetPosition(o, e, c, entry.pos_x, entry.pos_y);
        if (entry.char_height > 0.0f && e)
            overlaySetCharHeight(o, e, c, entry.char_height);
        // Rotation is set only when showing; hiding leaves it as it is.
        if (v == 1)
            overlaySetRotate(o, static_cast<float>(entry.rot));
    }
}

void sc_00_overlay_shower::makeShot()
{
    TQ_TRACE(" makeShot()");
    // A cut to the camera the player already stands at: only the fade shows.
    fader_code = (getVarI("cur_room") + 50) * 100 + getVarI("cur_cam");
    phase = 1;
    fade();
}

void sc_00_overlay_shower::fade()
{
    TQ_TRACE(" fade()");
    if (fader)
    {
        // ON_NOTIFY takes FaderCode::kCovered as the black moment (faderMsg) and fader_code from
        // the fader as the end (faderEnd).
        sendNotify(fader, getOwner(), fader_code);
        return;
    }
    // Without the fader nobody would answer and the document would hold the
    // interface for ever: show or hide it without the fade.
    Log::print("\nWARNING: 00_overlay_shower: no 00_fader, the document changes without a fade");
    // The order matches the fader's: faderMsg acts on the current phase before faderEnd moves it
    // on.
    faderMsg();
    faderEnd();
}

void sc_00_overlay_shower::makeShot2()
{
    TQ_TRACE(" makeShot2()");
    // phase is set before fade(), so faderMsg and faderEnd take the closing branches even when the
    // fader is missing.
    phase = 3;
    // Stopping the timer ends the click checks. The closing fade reuses the opening fader_code, so
    // it returns to the same camera.
    ScriptObject::stopFrameTimer(getOwner(), timer);
    fade();
    sendNotifyByName("00_game_interface", GameCode::kPicker, 0);
}

void sc_00_overlay_shower::faderMsg()
{
    TQ_TRACE(" faderMsg()");
    if (phase == 1)
    {
        if (super_effect == 1)
        {
            // Restores the sheet's white and hides the text before the overlays appear, so the
            // animation in ON_TIME starts from the same look each time.
            materialSetColour(local_00_overlay_shower::kSheet, 1.0f, 1.0f, 1.0f, 1);
            overlaySetMaterial("PapersText", "03_PaperText_02", nullptr, local_00_overlay_shower::kSheetFont);
            materialSetAlpha(local_00_overlay_shower::kSheetFont, 0.0f);
        }
        overVisible(1);
        // "01_cam_move" hides its plane while the document covers the screen and shows it again
        // when the document closes.
        sendNotifyByName("01_cam_move", CamCode::kPlaneHide, 0);
    }
    else if (phase == 3)
    {
        overVisible(0);
        sendNotifyByName("01_cam_move", CamCode::kPlaneShow, 0);
    }
}

void sc_00_overlay_shower::faderEnd()
{
    TQ_TRACE(" faderEnd()");
    if (phase == 1)
    {
        phase = 2;
        // The timer drives ON_TIME, which acts only in phase 2.
        timer = ScriptObject::startFrameTimer(getOwner());
        // A press held since before the document showed must not close it.
        lbutton_now = ScriptObject::leftButtonDown() ? 1 : 0;
        // Without the sheet animation the journal is told at once; with it, ON_TIME tells the
        // journal once the text has fully faded in.
        if (super_effect != 1)
            sendNotifyByName("journal", JournalCode::kTakeShot, 0);
        step = 0;
    }
    else if (phase == 3)
    {
        phase = 0;
        // phase is already 0 when the answer goes out, so a new kShow sent in reply is accepted;
        // answer holds kShow.
        sendNotify(requester, getOwner(), answer);
    }
}

void sc_00_overlay_shower::ON_NOTIFY(int param, OBJECT_HANDLE who)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE who)");
    // Without the zero test, a zero sender would match a missing fader (also 0).
    const bool fromFader = who != 0 && who == fader;
    // A fader's message is never taken as a request, and requests during phases 1 to 3 are
    // dropped.
    if (param == kShow && !fromFader)
    {
        // A second request while a document is open would restart the fade
        // half-way and lose the first requester's answer.
        if (phase != 0)
            return;
        requester = who;
        answer = kShow;
        makeShot();
    }
    else if (param == FaderCode::kCovered)
    {
        faderMsg();
    }
    else if (fromFader && param == fader_code)
    {
        faderEnd();
    }
}

void sc_00_overlay_shower::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // A press counts only on the tick where the button goes from up to down between two
    // consecutive samples.
    lbutton_before = lbutton_now;
    dt = ScriptObject::frameSeconds();
    lbutton_now = ScriptObject::leftButtonDown() ? 1 : 0;
    if (phase != 2)
        return;
    // With the sheet animation, presses are ignored until step passes 1, that is, until the sheet
    // and the text are both done.
    if (lbutton_now && !lbutton_before && (super_effect != 1 || step > 1))
        makeShot2();

    if (super_effect == 1)
    {
        // t rises by 2 per second, so each step lasts half a second; at 60 fps about 0.033 is
        // added per frame.
        t += 2.0f * dt;
        if (t > 1.0f)
            t = 1.0f;
        if (step == 0)
        {
            // c is 1 at t = 0, 0 at t = 0.5 and -1 at t = 1.
            const float c = 1.0f - 2.0f * t;
            materialSetColour(local_00_overlay_shower::kSheet, c, c, c, 1);
            CObject* sheet = CVirtualScript::findObject(local_00_overlay_shower::kSheet);
            // The vertical scale follows the overshoot curve: 0 at t = 0, about 1.1 at 0.5, and
            // 2.9444 - 6.8167 + 4.8722 = 0.9999 at t = 1. A missing sheet gives handle 0.
            setScale(sheet ? sheet->getHandle() : 0, vec3(1.0f, cubeFunc(t), 1.0f));
        }
        else if (step == 1)
        {
            materialSetAlpha(local_00_overlay_shower::kSheetFont, t);
            // The exact comparison works because t is clamped to exactly 1.0 above.
            if (t == 1.0f)
                sendNotifyByName("journal", JournalCode::kTakeShot, 0);
        }
        // Each finished step moves on and restarts t. From step 2 on nothing animates and only the
        // press check remains.
        if (t == 1.0f)
        {
            ++step;
            t = 0.0f;
        }
    }
}
