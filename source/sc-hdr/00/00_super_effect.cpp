/*
 * Runs the mummy effect as a chain of timers, each started when the one before has finished. The
 * chain is a 1.2 s delay, a per-frame glow-in, a 50 ms timer that steps the billboard texture, and
 * a per-frame glow-out, after which stop answers the requester. An idle timer id holds -1, and
 * kill stops a pending timer and resets its id, which lets start clear a running effect. init, on
 * code 50, shifts the effect objects and the billboard by the mummy's position.
 */
#include "00_super_effect.h"

#include "Log.h"
#include "Object.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <OgreAnimationState.h>

#include <cstdio>

void sc_00_super_effect::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    billboard = CVirtualScript::findObjectHandle("00_super_effect_billboard");
    mummy = CVirtualScript::findObjectHandle("06_mummy");
    for (int i = 0; i < kEffectObjects; ++i)
    {
        String name = "00_super_effect_anim_obj_";
        strAddInt(i + 1, name, 2);
        anim_obj[i] = CVirtualScript::findObjectHandle(name);
        setVisible(anim_obj[i], false);
    }
    setVisible(billboard, false);
}

void sc_00_super_effect::ON_NOTIFY(int code, OBJECT_HANDLE who)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE who)");
    Log::print("$$$ %d\n", code);
    if (code == kOntoMummy)
        init();
    else if (code == kShowMummy || code == kHideMummy)
    {
        start();
        requester = who;
        // requester and mode are read only in the frame step and in stop, so setting them after
        // start is enough.
        mode = code == kShowMummy ? 0 : 1;
    }
}

void sc_00_super_effect::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    const OBJECT_HANDLE own = getOwner();
    if (id == timer_delay)
    {
        // The id is reset before the glow timer starts, so a later kill in start does not touch a
        // finished timer.
        timer_delay = -1;
        timer_glow_in = ScriptObject::startFrameTimer(own);
    }
    else if (id == timer_glow_in)
    {
        setGlow(glow + 0.3f * ScriptObject::frameSeconds());
        // At 0.3 per second the glow takes about 3.3 s to pass 1.
        if (glow > 1.0f)
        {
            timer_frames = ScriptObject::startTimer(own, 50, -1);
            kill(timer_glow_in);
        }
    }
    else if (id == timer_frames)
    {
        char texture[32];
        // The texture follows the frame number, for example frame 3 gives "00_magia_03.tga".
        // Textures 00 to 09 are shown; after 10 is set, frame becomes 11 and the billboard hides.
        std::snprintf(texture, sizeof(texture), "00_magia_%02d.tga", frame);
        materialSetTexturePassUnit("00_super_effect", 0, 0, texture);
        ++frame;
        // The mummy changes behind the flare: it is shown for mode 0 and hidden for mode 1.
        if (frame == 3)
            setVisible(mummy, mode == 0);
        if (frame <= 10)
            setVisible(billboard, true);
        else
        {
            kill(timer_frames);
            setVisible(billboard, false);
            timer_glow_out = ScriptObject::startFrameTimer(own);
        }
    }
    else if (id == timer_glow_out)
    {
        setGlow(glow - ScriptObject::frameSeconds());
        // The glow falls by 1 per second, so it fades out in about 1 s.
        if (glow < 0.0f)
        {
            kill(timer_glow_out);
            stop();
        }
    }
}

void sc_00_super_effect::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    setCursorMode(3);
}

void sc_00_super_effect::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    setCursorMode(1);
}

void sc_00_super_effect::init()
{
    TQ_TRACE(" init()");
    const vec3 offset = getPosition(mummy);
    for (int i = 0; i < kEffectObjects; ++i)
    {
        String bone = "00_anim_obj_bone_";
        strAddInt(i + 1, bone, 2);
        vec3 position = boneGetWorldPosition(anim_obj[i], bone);
        add(position, offset);
        boneSetPosition(anim_obj[i], bone, position);
    }
    vec3 position = getPosition(billboard);
    add(position, offset);
    setPosition(billboard, position);
}

void sc_00_super_effect::start()
{
    TQ_TRACE(" start()");
    // A start while the effect runs begins it again rather than leaving a
    // second set of timers behind.
    kill(timer_delay);
    kill(timer_glow_in);
    kill(timer_frames);
    kill(timer_glow_out);
    for (OBJECT_HANDLE obj : anim_obj)
        animPlay(obj, "start", -1, 0);
    frame = 0;
    for (OBJECT_HANDLE obj : anim_obj)
        setVisible(obj, true);
    timer_delay = ScriptObject::startTimer(getOwner(), 1200, 1);
    materialSetColour("pe/mummy", 0.0f, 0.0f, 0.0f, 1);
    glow = 0.0f;
}

void sc_00_super_effect::stop()
{
    TQ_TRACE(" stop()");
    sendNotify(requester, 0, mode == 0 ? kShownMummy : kHidMummy);
    for (OBJECT_HANDLE obj : anim_obj)
        setVisible(obj, false);
    setVisible(billboard, false);
    for (OBJECT_HANDLE obj : anim_obj)
    {
        Log::print("\nstopping ani");
        CObject* object = ScriptObject::of(obj);
        // Disabling and dropping each animation state ends the "start" animation that was played
        // with -1.
        if (object && object->mAnimState)
        {
            object->mAnimState->setEnabled(false);
            object->mAnimState->setLoop(false);
            object->mAnimState = nullptr;
        }
    }
}

void sc_00_super_effect::add(vec3& a, const vec3& b)
{
    TQ_TRACE(" add(vec3& a, const vec3& b)");
    a += b;
}

void sc_00_super_effect::kill(int& id)
{
    TQ_TRACE(" kill(int& id)");
    // Ids of 0 or below are never stopped. Every id ends at -1, the idle mark.
    if (id > 0)
        ScriptObject::stopTimer(getOwner(), id);
    id = -1;
}

void sc_00_super_effect::setGlow(float level)
{
    TQ_TRACE(" setGlow(float level)");
    glow = level;
    materialSetColour("pe/mummy", glow, glow, glow, 1);
}
