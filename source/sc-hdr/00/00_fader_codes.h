// The codes the view fader (the object "00_fader") takes and answers: a
// camera cut (5000 + RCC, as "01_cam_move" takes it) behind a fading
// picture of the view before.  The requester hears kCovered when the
// picture covers the view, and its own code once the picture has gone.
#pragma once

namespace FaderCode
{
enum Code : int
{
    kCovered = 100,    ///< answer: the cut is being made under the picture
    kCutFirst = 5000,  ///< codes 5000 to 5999 are taken, others ignored
    kCutEnd = 6000,
};
} // namespace FaderCode
