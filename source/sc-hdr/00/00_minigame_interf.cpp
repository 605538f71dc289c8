/*
 * Shows a mini-game's result. ON_NOTIFY starts, clears or ends the show by code, and the frame
 * timer drives stextProcess, which grows, bobs and fades the two text layers and darkens the
 * decoration. ON_TIME answers the requester at a fresh left click or when the show ends, whichever
 * comes first. The record status holds the element names, the font material and the show's
 * progress. stextInit must run before the other stext calls because they use the names it sets.
 */
#include "00_minigame_interf.h"
#include "00_ginterface_codes.h"
#include "00_minigame_interf_codes.h"

#include "Object.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <cmath>

namespace local_00_minigame_interf
{
const char* const kDecoration = "00_anim_obj_minigame";
const char* const kDecorationScene = "00_anim_obj_minigame.scene";
const char* const kDecorationMaterial = "pe/anim_obj_minigame";
const char* const kParticles[2] = {"minigame_01", "minigame_02"};
} // namespace local_00_minigame_interf

void sc_00_minigame_interf::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The elements get their names and caption here and are hidden at once; the cleanup call also
    // gives the font its full alpha.
    stextInit(&status, 100);
    stextCleanup(&status);
    // The decoration hangs under the camera so that it stays in view
    // wherever the game's camera stands.
    setParentByName("Camera", local_00_minigame_interf::kDecorationScene);
    // The decoration and its particles are loaded shown and emitting; they
    // belong on screen only during a show.
    if (CObject* decoration = CVirtualScript::findObject(local_00_minigame_interf::kDecoration))
        setVisible(decoration->getHandle(), false);
    particles(false);
}

void sc_00_minigame_interf::textVisible(bool visible)
{
    TQ_TRACE(" textVisible(bool visible)");
    overlaySetVisible(status.overlay_name.c_str(), status.text_name.c_str(), nullptr, visible);
    overlaySetVisible(status.overlay_name.c_str(), status.back_name.c_str(), nullptr, visible);
}

void sc_00_minigame_interf::particles(bool on)
{
    TQ_TRACE(" particles(bool on)");
    for (const char* name : local_00_minigame_interf::kParticles)
    {
        particleSetEmitting(name, on);
        particleSetVisible(name, on);
    }
}

void sc_00_minigame_interf::stextInit(STATUS_TEXT* st, int str)
{
    TQ_TRACE(" stextInit(STATUS_TEXT *st, int str)");
    st->overlay_name = "GameInterfaceOverlay";
    st->text_name = "MinigameText";
    st->back_name = "MinigameTextBack";
    st->font_material = "Fonts/00_font_03";
    const char* o = st->overlay_name.c_str();
    overlaySetVisible(o, st->text_name.c_str(), nullptr, false);
    overlaySetVisible(o, st->back_name.c_str(), nullptr, false);
    overlaySetCaption(o, st->text_name.c_str(), nullptr, str, -1, 0, nullptr);
    overlaySetCaption(o, st->back_name.c_str(), nullptr, str, -1, 0, nullptr);
    overlaySetMaterial(o, st->text_name.c_str(), nullptr, st->font_material.c_str());
    overlaySetMaterial(o, st->back_name.c_str(), nullptr, st->font_material.c_str());
    st->phase = 0.0f;
    st->state = 0;
}

void sc_00_minigame_interf::stextStart(STATUS_TEXT* st, int str)
{
    TQ_TRACE(" stextStart(STATUS_TEXT *st, int str)");
    // With speed 0.15 and inc in seconds, the phase reaches 1 after about 6.7 seconds.
    st->state = 1;
    st->phase = 0.0f;
    st->speed = 0.15f;
    // The font starts invisible and stextProcess raises its alpha.
    materialSetAlpha(st->font_material, 0.0f);

    const char* o = st->overlay_name.c_str();
    overlaySetVisible(o, st->text_name.c_str(), nullptr, true);
    overlaySetVisible(o, st->back_name.c_str(), nullptr, true);
    // With no element name, this call shows the overlay as a whole.
    overlaySetVisible(o, nullptr, nullptr, true);
    overlaySetCaption(o, st->text_name.c_str(), nullptr, str, -1, 0, nullptr);
    overlaySetCaption(o, st->back_name.c_str(), nullptr, str, -1, 0, nullptr);

    const OBJECT_HANDLE decoration = CVirtualScript::findObjectHandle(local_00_minigame_interf::kDecoration);
    setVisible(decoration, true);
    anim_id = animPlay(decoration, "a", 1, getOwner());
    setObjAnimSpeed(decoration, 500);
    setObjAnimParams(decoration, 0, 1000, 0, 0);

    particles(true);
}

int sc_00_minigame_interf::stextProcess(STATUS_TEXT* st, float inc)
{
    TQ_TRACE(" stextProcess(STATUS_TEXT *st, float inc)");
    if (st->state != 1)
        return 0;
    // Past 1 the show is over. State 2 makes later calls return 0 at once, so the end is reported
    // only once.
    st->phase += inc * st->speed;
    if (st->phase > 1.0f)
    {
        st->phase = 1.0f;
        st->state = 2;
        stextCleanup(st);
        return 1;
    }
    const float phase = st->phase;
    // The decoration darkens to black over the last fifth of the show.
    const float c = phase < 0.8f ? 1.0f : (1.0f - phase) / 0.2f;
    materialSetColour(local_00_minigame_interf::kDecorationMaterial, c, c, c, 1);
    // Alpha rises to 1 at phase 0.5 and falls back to 0 at phase 1; phase 0.25 gives 0.5.
    materialSetAlpha(st->font_material, phase < 0.5f ? 2.0f * phase : 2.0f * (1.0f - phase));

    const char* o = st->overlay_name.c_str();
    // Character height grows from 0.03 to 0.10, and the back layer is always 0.002 taller.
    overlaySetCharHeight(o, st->text_name.c_str(), nullptr, 0.03f + 0.07f * phase);
    overlaySetCharHeight(o, st->back_name.c_str(), nullptr, 0.032f + 0.07f * phase);
    // The text bobs around 0.4 by up to 0.05, and sin(10 * phase) runs through about 1.6 cycles
    // over the show.
    const float top = 0.4f + 0.05f * std::sin(10.0f * phase);
    overlaySetPosition(o, st->text_name.c_str(), nullptr, 0.5f, top);
    overlaySetPosition(o, st->back_name.c_str(), nullptr, 0.5f, top);
    return 0;
}

void sc_00_minigame_interf::stextCleanup(STATUS_TEXT* st)
{
    TQ_TRACE(" stextCleanup(STATUS_TEXT *st)");
    overlaySetVisible(st->overlay_name.c_str(), st->text_name.c_str(), nullptr, false);
    overlaySetVisible(st->overlay_name.c_str(), st->back_name.c_str(), nullptr, false);
    materialSetAlpha(st->font_material, 1.0f);
}

void sc_00_minigame_interf::cleanup()
{
    TQ_TRACE(" cleanup()");
    materialSetAlpha(status.font_material, 1.0f);
    ScriptObject::stopFrameTimer(getOwner(), timer);
    textVisible(false);
    setVisible(CVirtualScript::findObjectHandle(local_00_minigame_interf::kDecoration), false);
    particles(false);
}

void sc_00_minigame_interf::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    if (code == anim_id)
        return;
    if (code == ResultCode::kClear)
    {
        stextCleanup(&status);
        OBJECT_HANDLE decoration = 0;
        if (CObject* object = CVirtualScript::findObject(local_00_minigame_interf::kDecoration))
            decoration = object->getHandle();
        setVisible(decoration, false);
        particles(false);
    }
    else if (code == ResultCode::kEnd)
    {
        cleanup();
        // Back to 0, after the start of a show set it to 1.
        setConfigI("minigame_ending", 0);
    }
    else if (code >= ResultCode::kShowText)
    {
        stextStart(&status, code - ResultCode::kShowText);
        // The sender and its code are kept so that ON_TIME can send that code back.
        requester = from;
        echo_code = code;
        // A restart during a show keeps one timer: an earlier one would tick
        // on for ever and send the echo again at every later press.
        ScriptObject::restartFrameTimer(getOwner(), timer);
        // Only a press that begins during the show counts, not the one
        // that may still hold the button from the winning move.
        button = ScriptObject::leftButtonDown() ? 1 : 0;
        setConfigI("minigame_ending", 1);
    }
}

void sc_00_minigame_interf::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    const float inc = ScriptObject::frameSeconds();
    button_prev = button;
    button = ScriptObject::leftButtonDown() ? 1 : 0;
    // A fresh press (up on the previous tick, down now) answers at once. This check runs for any
    // timer id, and clearing requester keeps the show's end from answering a second time.
    if (button && !button_prev)
    {
        sendNotify(requester, getOwner(), echo_code);
        requester = 0;
    }
    // Only the show's own timer advances the show. At its end the requester, if not yet answered,
    // gets its code back, "00_game_interface" learns that the result is gone, and everything is
    // hidden.
    if (id == timer && stextProcess(&status, inc) == 1)
    {
        if (requester)
            sendNotify(requester, getOwner(), echo_code);
        requester = 0;
        sendNotifyByName("00_game_interface", GameCode::kResultGone, 0);
        cleanup();
    }
}
