#include "00_fader.h"
#include "00_fader_codes.h"

#include "Trace.h"
#include "ScriptObject.h"

namespace local_00_fader
{
const char* const kOverlay = "FaderOverlay";
const char* const kMaterial = "interf/faderRtt";
const char* const kTexture = "00_fader_rtt";
} // namespace local_00_fader

void sc_00_fader::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    cameraMover = CVirtualScript::findObjectHandle("01_cam_move");
    materialSetTexturePassUnit(local_00_fader::kMaterial, 0, 0, local_00_fader::kTexture);
    materialSetAlpha(local_00_fader::kMaterial, 0.0f);
}

void sc_00_fader::ON_NOTIFY(int code_, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    if (code_ < FaderCode::kCutFirst || code_ >= FaderCode::kCutEnd)
        return;
    code = code_;
    start();
    requester = sender;
}

uint32_t sc_00_fader::getMask(int room)
{
    TQ_TRACE(" getMask(int room)");
    // A room number outside 1..32 has no bit of its own: the whole scene
    // (with a warning) rather than a shift out of range.
    return roomVisibilityMask(room);
}

void sc_00_fader::start()
{
    TQ_TRACE(" start()");
    overlaySetVisible(local_00_fader::kOverlay, nullptr, nullptr, true);
    rttSetVisibilityMask(local_00_fader::kTexture, getMask(getVarI("cur_room")));
    rttRender(local_00_fader::kTexture);
    // A request during a fade restarts it on the timer already running: a
    // second timer would double the speed and outlive the fade.
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
    alpha = 0.0f;
    phase = 0;
}

void sc_00_fader::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    step = ScriptObject::frameSeconds();
    if (phase == 0)
    {
        alpha += 2.0f * step;
        if (alpha > 1.0f)
        {
            sendNotify(cameraMover, 0, code);
            phase = 1;
            alpha = 1.0f;
            sendNotify(requester, getOwner(), FaderCode::kCovered);
        }
    }
    if (phase == 1)
    {
        alpha -= step;
        if (alpha < 0.0f)
            stop();
    }
    materialSetAlpha(local_00_fader::kMaterial, alpha);
}

void sc_00_fader::stop()
{
    TQ_TRACE(" stop()");
    ScriptObject::stopFrameTimer(getOwner(), timer);
    overlaySetVisible(local_00_fader::kOverlay, nullptr, nullptr, false);
    sendNotify(requester, getOwner(), code);
    phase = 2;
}
