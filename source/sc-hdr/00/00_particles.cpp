/*
 * Drives one particle system's emission. ON_CREATE reads the particle name and the two delays and
 * restores the saved on/off state from "@play". Codes 100 and 101 set and save the state. Code 200
 * starts two timers, and ON_TIME switches emission on or off by whichever timer's id fires.
 */
#include "00_particles.h"
#include "00_particles_codes.h"

#include "ScriptObject.h"
#include "Trace.h"

void sc_00_particles::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The name is bounded by the size of the particle buffer.
    getObjParamS(getOwner(), "particle", particle, sizeof(particle));
    getPlayStop();
    time_on = getObjParamI(getOwner(), "time_on");
    time_off = getObjParamI(getOwner(), "time_off");
}

void sc_00_particles::ON_NOTIFY(int code, OBJECT_HANDLE /*sender*/)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    if (code == ParticlesCode::kStop)
        setPlayStop(0);
    else if (code == ParticlesCode::kPlay)
        setPlayStop(1);
    else if (code == ParticlesCode::kBurst)
        start();
}

void sc_00_particles::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Id 0 is never compared, because a timer field already fired and cleared to 0 would otherwise
    // match it.
    if (id == 0)
        return;
    // Timers of a replaced pair still fire; their ids no longer match.
    if (id == timer_on)
    {
        particleSetEmitting(particle, true);
        // The id is cleared so this timer cannot fire the switch again.
        timer_on = 0;
    }
    else if (id == timer_off)
    {
        particleSetEmitting(particle, false);
        timer_off = 0;
    }
}

void sc_00_particles::getPlayStop()
{
    TQ_TRACE(" getPlayStop()");
    particleSetEmitting(particle, getVarI(ScriptObject::varName(getOwner(), "play")) != 0);
}

void sc_00_particles::setPlayStop(int i)
{
    TQ_TRACE(" setPlayStop(int i)");
    particleSetEmitting(particle, i != 0);
    setVarI(ScriptObject::varName(getOwner(), "play"), i);
}

void sc_00_particles::start()
{
    TQ_TRACE(" start()");
    // Both delays count from the same moment, and negative delays start at once. Example: time_on
    // 500 and time_off 2000 emit for 1.5 s. If time_off is the smaller, emission is switched off
    // first and then left on.
    timer_on = ScriptObject::startTimer(getOwner(), static_cast<uint32_t>(time_on < 0 ? 0 : time_on), 1);
    timer_off = ScriptObject::startTimer(getOwner(), static_cast<uint32_t>(time_off < 0 ? 0 : time_off), 1);
}
