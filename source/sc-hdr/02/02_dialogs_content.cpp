// The content of every dialog: the single-line dialogs, whose line follows
// from the id, and the multi-step dialogs with their cuts, persons and
// notifications, and the voices that each location loads ahead.
#include "02_dialogs.h"
#include "02_cam_move_codes.h"
#include "01/01_01_scene.h"
#include "01/01_03_scene.h"
#include "01/01_04_scene.h"
#include "02/02_01_scene.h"
#include "06/06_03_scene.h"
#include "06/06_10_scene.h"
#include "Trace.h"

#include <iterator>

namespace
{
// The kinds of action a content table can hold. Their values are not those of
// sc_02_dialogs::ActionType; addAction below turns each kind into the matching builder call, so a
// new kind also needs a case there.
enum ContentKind
{
    // Kind 0. An action slot left out of a ContentStep brace list is value-initialized to this
    // kind with a null object, and dialogContent skips it by the null object, not by the kind.
    DLG_ANIM,
    DLG_ANIM2,
    DLG_CLEAR,
    DLG_CLEAR2,
    // Goes to dlg_AddObjVisible with the action's value as the flag, as in dialog 1050, where
    // "01_agent_doc" gets value 0.
    DLG_VISIBLE,
    // Goes to dlg_AddObjNotify with the action's value as the code, e.g.
    // sc_01_01_scene::kFirstView sent to "01_01_scene" in dialog 1000.
    DLG_NOTIFY,
    // Goes to dlg_AddPersPosRot. In the brace lists a value (0) must still be written before the
    // four floats, because aggregate members are filled in declaration order.
    DLG_POSROT,
};

// One action of a step, written as a brace list in member order: kind, object name, anim, anim2,
// then value and the floats. Members left out keep 0.
struct ContentAction
{
    ContentKind kind;
    // Name of the object the builder looks up. Null marks an unused slot, and such a slot is never
    // built.
    const char* object;
    // Handed to the builder as written, null included, e.g. the DLG_ANIM2 entries for
    // "03_professor" in dialog 2050 that give only anim2 "rot".
    const char* anim;
    // Only DLG_ANIM2 and DLG_CLEAR2 pass this on; addAction ignores it for every other kind.
    const char* anim2;
    // Read only for DLG_VISIBLE and DLG_NOTIFY. Every other kind leaves it unused.
    int value = 0; ///< the visibility flag or the notification code
    // Read only for DLG_POSROT; e.g. dialog 2052 places "15_conq" at 6820, -2511, -15, turned to
    // 146.
    float x = 0.0f, y = 0.0f, z = 0.0f, rZ = 0.0f;
};

/// line -1: a step without line.  cut: room * 100 + camera, 0 none.
struct ContentStep
{
    // Passed to dlg_Add as both the subtitle id and the voice id, so a line's sound and its text
    // share one number. With -1 both arguments are -1: a step with neither voice nor subtitle.
    int line;
    // For example, 122 cuts to room 1, camera 22, and 713 to room 7, camera 13.
    int cut;
    // Up to 8 actions per step, handed to the builders in array order. Slots past the written ones
    // stay empty with a null object. The player holds kMaxActions (16) per step, so this array is
    // the tighter limit.
    ContentAction actions[8];
};

/// afterCam: 0 back to the camera before the last cut, -1 stay, else room *
/// 100 + camera.
struct ContentDialog
{
    // dialogContent finds dialogs with a linear scan, so the first entry with a matching id is the
    // one used.
    int id;
    // Passed to dlg_AfterCam only after every step of the dialog has been added.
    int afterCam;
    const ContentStep* steps;
    // Must equal the length of the array that steps points at. dialogContent indexes steps[0] to
    // steps[count - 1] with no other bound, so a larger count reads past the array and a smaller
    // one drops trailing steps. The player holds at most kMaxSteps (32); the longest table here,
    // dialog 6051, has 29.
    int count;
};

// Dialog 1000. Its three DLG_NOTIFY actions send sc_01_01_scene codes to "01_01_scene" in the same
// steps that cut to 122, 121 and 123. The last of these cuts, 123, is also the dialog's afterCam
// in kDialogs.
const ContentStep kDialog1000[] = {
    {10901, 0, {{DLG_ANIM2, "01_hero", "phone_static", "rot_01"},
              {DLG_CLEAR, "03_professor", "phone_static", nullptr}}},
    {10902, 0, {{DLG_ANIM2, "01_hero", "phone_static", "rot_static"},
              {DLG_ANIM2, "03_professor", "phone_dlg", "rot"}}},
    {10903, 122, {{DLG_NOTIFY, "01_01_scene", nullptr, nullptr, sc_01_01_scene::kFirstView},
              {DLG_ANIM2, "01_hero", "phone_dlg", "rot_01"},
              {DLG_ANIM2, "03_professor", "phone_static", "rot_static"}}},
    {10904, 0, {{DLG_ANIM2, "01_hero", "phone_static", "rot_static"},
              {DLG_ANIM2, "03_professor", "phone_dlg", "rot"}}},
    {10905, 0, {{DLG_ANIM2, "01_hero", "phone_dlg", "rot_01"},
              {DLG_ANIM2, "03_professor", "phone_static", "rot_static"}}},
    {10906, 121, {{DLG_NOTIFY, "01_01_scene", nullptr, nullptr, sc_01_01_scene::kSecondView},
              {DLG_ANIM2, "01_hero", "phone_static", "rot_static"},
              {DLG_ANIM2, "03_professor", "phone_dlg", "rot"}}},
    {10907, 0, {{DLG_ANIM2, "03_professor", "phone_dlg", "rot"}}},
    {10908, 121, {{DLG_ANIM2, "03_professor", "phone_worry", "rot"}}},
    {10909, 123, {{DLG_NOTIFY, "01_01_scene", nullptr, nullptr, sc_01_01_scene::kPictureAway}}},
};
const ContentStep kDialog1050[] = {
    {10911, 163, {{DLG_ANIM2, "05_agent_boss", "show_card_02", "rot"},
              {DLG_ANIM2, "01_hero", "static_01", "rot_static"}}},
    {10912, 0, {{DLG_ANIM2, "05_agent_boss", "show_card_03", "rot_static"},
              {DLG_ANIM2, "11_agent_girl", "dialog", "rot"}}},
    {10913, 164, {{DLG_NOTIFY, "01_03_scene", nullptr, nullptr, sc_01_03_scene::kDocAway},
              {DLG_ANIM, "11_agent_girl", "static_01", nullptr},
              {DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
    {10914, 165, {{DLG_VISIBLE, "01_agent_doc", nullptr, nullptr, 0},
              {DLG_ANIM2, "01_hero", "static_01", "rot_01"},
              {DLG_ANIM2, "05_agent_boss", "static_01", "rot_static"}}},
    {10915, 166, {{DLG_ANIM2, "01_hero", "static_01", "rot_static"},
              {DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
    {10916, 167, {{DLG_ANIM2, "01_hero", "static_01", "rot_01"},
              {DLG_ANIM2, "05_agent_boss", "static_01", "rot_static"}}},
    {10917, 0, {{DLG_ANIM2, "01_hero", "static_01", "rot_static"},
              {DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
};
// Dialog 1051 has two lines, each with its own cut. afterCam 172 in kDialogs matches the second
// cut.
const ContentStep kDialog1051[] = {
    {10920, 171, {{DLG_CLEAR, "05_agent_boss", "walk_case", nullptr}}},
    {10921, 172, {{DLG_NOTIFY, "01_04_scene", nullptr, nullptr, sc_01_04_scene::kProfessor},
              {DLG_CLEAR, "03_professor", "static_01", nullptr}}},
};
// Dialog 2050. In the first step "03_professor" gets a DLG_CLEAR and then a DLG_ANIM2 with a null
// anim, and they reach the builders in that order. The last step has line -1 and only sets the
// professor back to "static_01".
const ContentStep kDialog2050[] = {
    {20901, 331, {{DLG_CLEAR, "01_hero", "static_01", nullptr},
              {DLG_CLEAR, "03_professor", "dialog_01", nullptr},
              {DLG_ANIM2, "03_professor", nullptr, "rot"}}},
    {20902, 0, {{DLG_NOTIFY, "02_01_scene", nullptr, nullptr, sc_02_01_scene::kStep},
              {DLG_ANIM2, "03_professor", nullptr, "rot"}}},
    {20903, 0, {{DLG_NOTIFY, "02_01_scene", nullptr, nullptr, sc_02_01_scene::kStep},
              {DLG_CLEAR, "09_girl", "play", nullptr},
              {DLG_ANIM2, "03_professor", nullptr, "rot"}}},
    {-1, 0, {{DLG_ANIM2, "03_professor", "static_01", "rot_static"}}},
};
// Dialog 2051 has a single step. afterCam 0 asks for the camera from before its cut to 212.
const ContentStep kDialog2051[] = {
    {20911, 212, {{DLG_ANIM2, "04_villain", "02_02", "rot"},
              {DLG_ANIM, "00_sigara", "02_02", nullptr}}},
};
// Dialog 2052. The closing silent step repeats cut 713 while "07_officer" is set to "rot_static".
// afterCam 0 then asks for the camera from before the last cut.
const ContentStep kDialog2052[] = {
    {20921, 711, {{DLG_ANIM2, "07_officer", nullptr, "rot"}}},
    {20922, 712, {{DLG_POSROT, "15_conq", nullptr, nullptr, 0, 6820.0f, -2511.0f, -15.0f, 146.0f},
              {DLG_ANIM2, "06_marvek", nullptr, "rot"},
              {DLG_CLEAR, "15_conq2", "static_02", nullptr},
              {DLG_ANIM2, "07_officer", nullptr, "rot_static"}}},
    {20923, 713, {{DLG_ANIM2, "07_officer", nullptr, "rot"}}},
    {-1, 713, {{DLG_ANIM2, "07_officer", nullptr, "rot_static"}}},
};
// Dialog 3060 ends with a line -1 step that cuts back to 422 and sets "10_butler" to "static".
const ContentStep kDialog3060[] = {
    {30901, 421, {{DLG_CLEAR, "01_hero_dress", "static_01", nullptr},
              {DLG_CLEAR2, "10_butler", "dialog", "dlg"}}},
    {30902, 422, {{DLG_ANIM2, "01_hero_dress", "dialog_01", "rot_01"},
              {DLG_ANIM, "10_butler", "static", nullptr}}},
    {30903, 423, {{DLG_ANIM2, "10_butler", "dialog", "dlg"},
              {DLG_ANIM, "01_hero_dress", "static_01", nullptr}}},
    {-1, 422, {{DLG_ANIM, "10_butler", "static", nullptr}}},
};
// Dialog 3061 alternates two speakers. In most steps the one talking gets DLG_CLEAR2 while the
// other gets DLG_CLEAR to a static anim, and the cuts move among cameras 425 to 431.
const ContentStep kDialog3061[] = {
    {30911, 425, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR2, "01_hero_dress", "dialog_01", "rot_01"}}},
    {30912, 426, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR, "01_hero_dress", "static_01", nullptr}}},
    {30913, 427, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR2, "01_hero_dress", "dialog_01", "rot_01"}}},
    {30914, 427, {{DLG_ANIM2, "02_lord", "dialog", "dlg"},
              {DLG_ANIM, "01_hero_dress", "static_01", nullptr}}},
    {30915, 428, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR2, "01_hero_dress", "dialog_01", "rot_01"}}},
    {30916, 429, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR, "01_hero_dress", "static_01", nullptr}}},
    {30917, 425, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR2, "01_hero_dress", "dialog_01", "rot_01"}}},
    {30918, 426, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR, "01_hero_dress", "static_01", nullptr}}},
    {30919, 430, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR, "01_hero_dress", "static_01", nullptr}}},
    {30920, 431, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR2, "01_hero_dress", "dialog_01", "rot_01"}}},
    {30921, 429, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR, "01_hero_dress", "static_01", nullptr}}},
    {-1, 429, {{DLG_ANIM2, "02_lord", "static", "rot_static"}}},
};
const ContentStep kDialog3062[] = {
    {-1, 0, {{DLG_VISIBLE, "03_03_glazok", nullptr, nullptr, 1},
              {DLG_VISIBLE, "02_lord", nullptr, nullptr, 1},
              {DLG_VISIBLE, "04_villain", nullptr, nullptr, 1}}},
    {30922, 433, {{DLG_CLEAR2, "02_lord", "dialog", "dlg"},
              {DLG_CLEAR2, "04_villain", "static", "rot_static"}}},
    {-1, 0, {{DLG_VISIBLE, "03_03_glazok", nullptr, nullptr, 0}}},
    {30923, 434, {{DLG_ANIM2, "02_lord", "static", "rot_static"},
              {DLG_ANIM2, "04_villain", "dialog", "rot"}}},
    {30924, 434, {{DLG_ANIM2, "02_lord", "dialog", "dlg"},
              {DLG_ANIM2, "04_villain", "static", "rot_static"}}},
    {30925, 435, {{DLG_ANIM2, "02_lord", "static", "rot_static"},
              {DLG_ANIM2, "04_villain", "dialog", "rot"}}},
    {30926, 436, {{DLG_ANIM2, "02_lord", "dialog", "dlg"},
              {DLG_ANIM2, "04_villain", "static", "rot_static"}}},
    {-1, 0, {{DLG_ANIM2, "02_lord", "static", "rot_static"}}},
};
const ContentStep kDialog3063[] = {
    {30931, 721, {{DLG_ANIM2, "07_officer", nullptr, "rot"}}},
    {30932, 722, {{DLG_ANIM2, "06_marvek", "dialog_02", "rot"},
              {DLG_ANIM2, "07_officer", "static_01", "rot_static"}}},
    {30933, 723, {{DLG_ANIM2, "07_officer", "dialog_01", "rot"},
              {DLG_ANIM2, "06_marvek", "static_01", "rot_static"}}},
    {30934, 724, {{DLG_ANIM2, "06_marvek", "dialog_02", "rot"},
              {DLG_ANIM2, "07_officer", "static_01", "rot_static"}}},
    {30935, 725, {{DLG_CLEAR, "06_marvek", "dialog_02", nullptr},
              {DLG_ANIM2, "06_marvek", nullptr, "rot"}}},
    {-1, 725, {{DLG_ANIM2, "06_marvek", "static_02", "rot_static"}}},
};
// Dialogs 5050 to 5053 each place a hero object at 960.016, 17.028, 0, turned 100.143, in their
// first step: "01_hero" in 5050 and 5053, "01_hero_worker" in 5051 and 5052. Each then shows that
// object with value 1.
const ContentStep kDialog5050[] = {
    {50901, 122, {{DLG_POSROT, "01_hero", nullptr, nullptr, 0, 960.016f, 17.028f, 0.0f, 100.143f},
              {DLG_VISIBLE, "01_hero", nullptr, nullptr, 1},
              {DLG_VISIBLE, "13_worker_woman", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero", "static_01", nullptr},
              {DLG_CLEAR2, "13_worker_woman", "dialog_01", "dlg"}}},
    {50902, 123, {{DLG_ANIM, "13_worker_woman", "static_01", nullptr},
              {DLG_ANIM2, "01_hero", "static_01", "rot_01"}}},
    {50903, 123, {{DLG_ANIM, "01_hero", "static_01", nullptr},
              {DLG_ANIM2, "13_worker_woman", "dialog_02", "dlg"}}},
    {-1, 0, {{DLG_ANIM, "13_worker_woman", "static_01", nullptr}}},
};
// Dialog 5051. The closing silent step sets both persons to "static_01" and makes no cut; afterCam
// 114 in kDialogs gives the camera to end on.
const ContentStep kDialog5051[] = {
    {50911, 115, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 960.016f, 17.028f, 0.0f, 100.143f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "13_worker_woman", "dialog_01", "dlg"}}},
    {50912, 114, {{DLG_ANIM, "13_worker_woman", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {-1, 0, {{DLG_ANIM, "01_hero_worker", "static_01", nullptr},
              {DLG_ANIM, "13_worker_woman", "static_01", nullptr}}},
};
const ContentStep kDialog5052[] = {
    {50921, 119, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 960.016f, 17.028f, 0.0f, 100.143f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "13_worker_woman", "dialog_02", "dlg"}}},
    {50922, 120, {{DLG_CLEAR2, "13_worker_woman", "dialog_02", "dlg"}}},
    {-1, 0, {{DLG_ANIM, "01_hero_worker", "static_01", nullptr},
              {DLG_ANIM, "13_worker_woman", "static_01", nullptr}}},
};
const ContentStep kDialog5053[] = {
    {50931, 116, {{DLG_POSROT, "01_hero", nullptr, nullptr, 0, 960.016f, 17.028f, 0.0f, 100.143f},
              {DLG_VISIBLE, "01_hero", nullptr, nullptr, 1},
              {DLG_CLEAR2, "01_hero", "static_01", "rot_01"},
              {DLG_CLEAR, "13_worker_woman", "static_01", nullptr}}},
    {50932, 117, {{DLG_ANIM, "01_hero", "static_01", nullptr},
              {DLG_ANIM2, "13_worker_woman", "dialog_01", "dlg"}}},
    {50933, 118, {{DLG_ANIM, "13_worker_woman", "static_01", nullptr},
              {DLG_ANIM2, "01_hero", "static_01", "rot_01"}}},
    {50934, 118, {{DLG_ANIM, "01_hero", "static_01", nullptr},
              {DLG_ANIM2, "13_worker_woman", "dialog_01", "dlg"}}},
    {-1, 0, {{DLG_ANIM, "13_worker_woman", "static_01", nullptr}}},
};
// Dialogs 5054 to 5057 place "01_hero_worker" at 6823, 104, 0, turned 65, and show it in their
// first step. Their afterCam of -1 in kDialogs leaves the camera where the dialog's steps put it.
const ContentStep kDialog5054[] = {
    {50941, 312, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 6823.0f, 104.0f, 0.0f, 65.0f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "12_worker_man", "dialog_02", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr}}},
    {50942, 316, {{DLG_ANIM, "12_worker_man", "static_01", nullptr},
              {DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {50943, 313, {{DLG_CLEAR, "12_worker_man", "dialog_01", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"}}},
    {-1, 0, {{DLG_ANIM, "12_worker_man", "static_05", nullptr}}},
};
// Dialog 5055. Each person gets a DLG_CLEAR followed by a DLG_ANIM2 with a null anim for the line
// it speaks.
const ContentStep kDialog5055[] = {
    {50951, 314, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 6823.0f, 104.0f, 0.0f, 65.0f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"},
              {DLG_CLEAR, "12_worker_man", "static_05", nullptr}}},
    {50952, 313, {{DLG_CLEAR, "12_worker_man", "dialog_02", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"}}},
    {50953, 311, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR, "12_worker_man", "dialog_01", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"}}},
    {-1, 0, {{DLG_ANIM, "12_worker_man", "static_02", nullptr}}},
};
const ContentStep kDialog5056[] = {
    {50961, 315, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 6823.0f, 104.0f, 0.0f, 65.0f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"},
              {DLG_CLEAR, "12_worker_man", "static_05", nullptr}}},
    {50962, 315, {{DLG_ANIM2, "01_hero_worker", "static_01", "rot_static"},
              {DLG_ANIM, "12_worker_man", "dialog_02", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"}}},
    {50963, 316, {{DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {-1, 0, {{DLG_ANIM, "12_worker_man", "static_02", nullptr}}},
};
// Dialog 5057. Unlike 5054 to 5056, no silent step follows its last line, 50973.
const ContentStep kDialog5057[] = {
    {50971, 316, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, 6823.0f, 104.0f, 0.0f, 65.0f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1},
              {DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {50972, 315, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR, "12_worker_man", "dialog_02", nullptr},
              {DLG_ANIM2, "12_worker_man", nullptr, "rot"}}},
    {50973, 315, {{DLG_ANIM2, "01_hero_worker", "dialog_01", "rot_01"},
              {DLG_ANIM, "12_worker_man", "static_05", nullptr}}},
};
// Dialog 5058 closes with a silent step that cuts to 101 and sets "02_lord" to "static". afterCam
// 0 in kDialogs then asks for the camera from before that last cut.
const ContentStep kDialog5058[] = {
    {50981, 0, {{DLG_ANIM2, "04_villain", nullptr, "rot"}}},
    {50982, 611, {{DLG_ANIM2, "04_villain", "dialog_gun_lev", "rot"}}},
    {50983, 612, {{DLG_CLEAR, "04_villain", "static_gun", nullptr},
              {DLG_CLEAR, "02_lord", "dialog_prav", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {50984, 612, {{DLG_ANIM2, "04_villain", "dialog_gun", "rot"},
              {DLG_ANIM, "02_lord", "static", nullptr}}},
    {50985, 613, {{DLG_CLEAR, "02_lord", "dialog_prav", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {50986, 614, {{DLG_CLEAR, "04_villain", "dialog_gun", nullptr},
              {DLG_ANIM2, "04_villain", "dialog_gun", "rot"},
              {DLG_CLEAR, "02_lord", "static", nullptr}}},
    {50987, 614, {{DLG_ANIM, "04_villain", "static_gun", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {50988, 615, {{DLG_CLEAR, "02_lord", "static", nullptr},
              {DLG_CLEAR, "04_villain", "dialog_gun_lev", nullptr},
              {DLG_ANIM2, "04_villain", nullptr, "rot"}}},
    {50989, 615, {{DLG_ANIM, "02_lord", "dialog_prav", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"},
              {DLG_ANIM, "04_villain", "static_gun", nullptr}}},
    {50990, 616, {{DLG_ANIM2, "02_lord", "dialog", "dlg"}}},
    {-1, 101, {{DLG_ANIM, "02_lord", "static", nullptr}}},
};
// Dialog 6050 has one line for "04_villain" and a silent step that sets it back to "static".
const ContentStep kDialog6050[] = {
    {60911, 111, {{DLG_CLEAR2, "04_villain", "dialog", "rot"}}},
    {-1, 0, {{DLG_ANIM, "04_villain", "static", nullptr}}},
};
// Dialog 6051. Each DLG_NOTIFY that shows something through "06_03_scene" (kShowPriest, kShowGem,
// kShowVirus, kShowGirl, kShowCase) is followed by a line -1 step that sends the matching hide
// code, so the shown item goes away in the step after that line.
const ContentStep kDialog6051[] = {
    {-1, 0, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, -80.408f, 89.844f, -0.183f, 131.204f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1}}},
    {60921, 121, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "static_01", "rot_01"}}},
    {60922, 121, {{DLG_ANIM, "01_hero_worker", "static_01", nullptr},
              {DLG_ANIM2, "03_professor", "static_01", "rot"}}},
    {60923, 122, {{DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60924, 123, {{DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {60925, 121, {{DLG_CLEAR2, "03_professor", "dialog_02", "rot"},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr}}},
    {60926, 121, {{DLG_ANIM, "03_professor", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {60927, 123, {{DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {60928, 124, {{DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60929, 125, {{DLG_CLEAR2, "03_professor", "static_01", "rot"},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr}}},
    {60930, 125, {{DLG_ANIM2, "03_professor", "dialog_01", "rot"}}},
    {60931, 125, {{DLG_ANIM, "03_professor", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {60932, 126, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kShowPriest},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {-1, 0, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kHidePriest}}},
    {60933, 127, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kShowGem},
              {DLG_CLEAR2, "03_professor", "dialog_03", "rot"}}},
    {-1, 0, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kHideGem}}},
    {60934, 126, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kShowVirus},
              {DLG_CLEAR2, "03_professor", "dialog_03", "rot"}}},
    {-1, 0, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kHideVirus}}},
    {60935, 125, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {60936, 125, {{DLG_ANIM, "03_professor", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {60937, 127, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kShowGirl},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_03", "rot"}}},
    {-1, 0, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kHideGirl}}},
    {60941, 128, {{DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60942, 123, {{DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60943, 127, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kShowCase},
              {DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {-1, 0, {{DLG_NOTIFY, "06_03_scene", nullptr, nullptr, sc_06_03_scene::kHideCase}}},
    {60944, 121, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "static_01", "rot_01"}}},
    {60945, 121, {{DLG_ANIM, "01_hero_worker", "static_01", nullptr},
              {DLG_ANIM2, "03_professor", "dialog_03", "rot"}}},
    {-1, 0, {{DLG_ANIM, "03_professor", "static_01", nullptr}}},
};
const ContentStep kDialog6052[] = {
    {-1, 0, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, -80.408f, 89.844f, -0.183f, 131.204f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1}}},
    {60951, 129, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60952, 129, {{DLG_ANIM, "03_professor", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {60953, 0, {{DLG_NOTIFY, "01_cam_move", nullptr, nullptr, CamCode::kFlight + 603},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60954, 122, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60955, 121, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {-1, 0, {{DLG_ANIM, "03_professor", "static_01", nullptr}}},
};
// Dialog 6053 ends with a step that has no line, no cut and no action, so its only content is
// dlg_Add(-1, -1, 0).
const ContentStep kDialog6053[] = {
    {-1, 0, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, -80.408f, 89.844f, -0.183f, 131.204f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1}}},
    {60961, 130, {{DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60962, 0, {{DLG_NOTIFY, "01_cam_move", nullptr, nullptr, CamCode::kFlight + 604},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {-1, 0, {}},
};
// Dialog 6054 follows the pattern of 6051 to 6055: a silent first step places and shows
// "01_hero_worker" before any line.
const ContentStep kDialog6054[] = {
    {-1, 0, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, -80.408f, 89.844f, -0.183f, 131.204f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1}}},
    {60971, 125, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60972, 122, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60973, 124, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_03", "rot"}}},
    {-1, 0, {{DLG_ANIM, "03_professor", "static_01", nullptr}}},
};
// Dialog 6055. The closing silent step cuts to 125, the same camera as its afterCam.
const ContentStep kDialog6055[] = {
    {-1, 0, {{DLG_POSROT, "01_hero_worker", nullptr, nullptr, 0, -80.408f, 89.844f, -0.183f, 131.204f},
              {DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 1}}},
    {60981, 124, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_02", "rot"}}},
    {60982, 122, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60983, 123, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "dialog_01", "rot"}}},
    {60984, 128, {{DLG_CLEAR, "03_professor", "static_01", nullptr},
              {DLG_CLEAR2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {60985, 125, {{DLG_CLEAR, "01_hero_worker", "static_01", nullptr},
              {DLG_CLEAR2, "03_professor", "static_01", "rot"}}},
    {60986, 125, {{DLG_ANIM, "03_professor", "static_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"}}},
    {-1, 125, {{DLG_ANIM, "01_hero_worker", "static_01", nullptr}}},
};
// Dialog 6056 hides "01_hero_worker" (value 0) in its second step. afterCam 410 matches the last
// cut.
const ContentStep kDialog6056[] = {
    {60991, 0, {{DLG_ANIM2, "16_badgui", "dialog_sit_01", "rot"}}},
    {60992, 408, {{DLG_VISIBLE, "01_hero_worker", nullptr, nullptr, 0},
              {DLG_CLEAR, "16_badgui", "static_sit_01", nullptr},
              {DLG_CLEAR2, "16_badgui2", "dialog_sit_01", "rot"}}},
    {60993, 410, {{DLG_CLEAR2, "16_badgui2", "dialog_sit_01", "rot"}}},
    {-1, 0, {{DLG_ANIM, "16_badgui2", "static_sit_01", nullptr}}},
};
// Dialog 6057 has no cuts and afterCam -1. In the second step "16_badgui" is kept on "up_and_run"
// with a plain DLG_ANIM while "16_badgui2" gets the talking variant.
const ContentStep kDialog6057[] = {
    {60995, 0, {{DLG_ANIM2, "16_badgui", "up_and_run", "rot"}}},
    {60996, 0, {{DLG_ANIM, "16_badgui", "up_and_run", nullptr},
              {DLG_ANIM2, "16_badgui2", "up_and_run", "rot"}}},
};
// Dialog 6058, like 6053, ends with an empty silent step.
const ContentStep kDialog6058[] = {
    {61901, 721, {{DLG_ANIM2, "04_villain", nullptr, "dlg"}}},
    {-1, 0, {}},
};
const ContentStep kDialog6059[] = {
    {61902, 723, {{DLG_CLEAR, "02_lord", "dialog_gun", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {61903, 722, {{DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {61904, 723, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {61905, 724, {{DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {61906, 725, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"},
              {DLG_CLEAR, "01_hero_worker", "static_01", nullptr}}},
    {61907, 725, {{DLG_ANIM, "02_lord", "static", nullptr},
              {DLG_ANIM2, "01_hero_worker", "dialog_01", "rot_01"}}},
    {61908, 726, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {61909, 722, {{DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {61910, 727, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {61911, 726, {{DLG_ANIM2, "02_lord", "dialog", "dlg"}}},
    {61912, 728, {{DLG_NOTIFY, "06_10_scene", nullptr, nullptr, sc_06_10_scene::kKristal},
              {DLG_CLEAR, "01_hero_worker", "dialog_kristall", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {61913, 723, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {61914, 724, {{DLG_CLEAR, "01_hero_worker", "dialog_01", nullptr},
              {DLG_ANIM2, "01_hero_worker", nullptr, "rot_01"}}},
    {61915, 727, {{DLG_CLEAR, "02_lord", "dialog", nullptr},
              {DLG_ANIM2, "02_lord", nullptr, "dlg"}}},
    {-1, 727, {{DLG_ANIM, "02_lord", "static", nullptr}}},
};
// Dialog 6060. Its lines, 60901 and 60902, are preloaded by location 5 in makeVoices, not by
// location 6.
const ContentStep kDialog6060[] = {
    {60901, 701, {{DLG_CLEAR, "08_priest", "static", nullptr},
              {DLG_ANIM2, "08_priest", "dialog", "rot"}}},
    {60902, 702, {{DLG_CLEAR2, "08_priest", "dialog", "rot"}}},
    {-1, 702, {{DLG_ANIM, "08_priest", "static", nullptr}}},
};
// Dialog 6061. The closing silent step stays on cut 831 and sets "11_agent_girl" to "static_01".
const ContentStep kDialog6061[] = {
    {61921, 831, {{DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
    {61922, 832, {{DLG_ANIM2, "01_hero_worker", "static_01", "rot_01"},
              {DLG_ANIM2, "05_agent_boss", "static_01", "rot_static"}}},
    {61923, 833, {{DLG_ANIM2, "01_hero_worker", "static_01", "rot_static"},
              {DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
    {61924, 831, {{DLG_CLEAR, "05_agent_boss", "static_01", nullptr},
              {DLG_ANIM2, "05_agent_boss", "dialog", "rot"}}},
    {61925, 831, {{DLG_ANIM2, "05_agent_boss", "static_01", "rot_static"},
              {DLG_ANIM2, "11_agent_girl", "dialog", "rot"}}},
    {-1, 831, {{DLG_ANIM2, "11_agent_girl", "static_01", "rot_static"}}},
};

// The multi-step dialogs. dialogContent scans them before the single-line ranges, and the first
// entry with a matching id wins. The counts are written by hand and must be changed together with
// their tables.
const ContentDialog kDialogs[] = {
    {1000, 123, kDialog1000, 9},
    {1050, 167, kDialog1050, 7},
    {1051, 172, kDialog1051, 2},
    {2050, 331, kDialog2050, 4},
    {2051, 0, kDialog2051, 1},
    {2052, 0, kDialog2052, 4},
    {3060, 0, kDialog3060, 4},
    {3061, 429, kDialog3061, 12},
    {3062, 436, kDialog3062, 8},
    {3063, 0, kDialog3063, 6},
    {5050, 0, kDialog5050, 4},
    {5051, 114, kDialog5051, 3},
    {5052, 120, kDialog5052, 3},
    {5053, 118, kDialog5053, 5},
    {5054, -1, kDialog5054, 4},
    {5055, -1, kDialog5055, 4},
    {5056, -1, kDialog5056, 4},
    {5057, -1, kDialog5057, 3},
    {5058, 0, kDialog5058, 11},
    {6050, 111, kDialog6050, 2},
    {6051, 121, kDialog6051, 29},
    {6052, 121, kDialog6052, 7},
    {6053, 130, kDialog6053, 4},
    {6054, 124, kDialog6054, 5},
    {6055, 125, kDialog6055, 8},
    {6056, 410, kDialog6056, 4},
    {6057, -1, kDialog6057, 2},
    {6058, 0, kDialog6058, 2},
    {6059, 0, kDialog6059, 15},
    {6060, 0, kDialog6060, 3},
    {6061, 0, kDialog6061, 6},
};

/// Single-line dialogs: [first, last] id ranges; the line is the id with
/// the location's level in front (locations 2 to 6: L * 10000 + NNN).
struct IdRange
{
    // Inclusive lower bound.
    int first;
    // Inclusive upper bound; a range with first == last holds one id.
    int last;
};
// 120 to 124 are DialogCode::kWrongItem to kWrongItem + kWrongItemLines - 1, the only ids below
// 1000. No range covers 1000 to 1999; kLocation1Singles handles those ids.
const IdRange kSingleLines[] = {
    {120, 124},   {2000, 2029}, {2033, 2044}, {3000, 3024}, {3030, 3053}, {3056, 3059}, {3070, 3071},
    {4000, 4037}, {4040, 4042}, {4045, 4054}, {5000, 5035}, {6000, 6022},
};
/// Location 1 speaks line 10100 + NNN for these dialogs 1NNN.
const int kLocation1Singles[] = {1002, 1004, 1006, 1008, 1010, 1011, 1012, 1013, 1014, 1015, 1016,
                                 1018, 1019, 1020, 1022, 1024, 1025, 1026, 1028, 1030, 1032, 1034,
                                 1036, 1038, 1040};

/// The line of a single-line dialog, 0 when id is none.
int singleLine(int id)
{
    // Searched first; e.g. id 1024 gives 10100 + 24 = 10124. A 1xxx id missing from this list,
    // such as 1003, falls through to the ranges, none of which covers it, and gets 0.
    for (int single : kLocation1Singles)
        if (single == id)
            return 10100 + id % 1000;
    // Ranges below 1000 give the id itself, e.g. 122 gives 122. Above 1000 the thousands digit
    // moves up a place: 3046 gives 3 * 10000 + 46 = 30046.
    for (const IdRange& range : kSingleLines)
        if (id >= range.first && id <= range.last)
            return id < 1000 ? id : (id / 1000) * 10000 + id % 1000;
    // Every nonzero result here is at least 120, so 0 cannot be mistaken for a real line.
    return 0;
}

// Appends first to last inclusive, so first == last adds one id (as for 20911) and first > last
// adds none.
void addRange(std::vector<int>& ids, int first, int last)
{
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
}

// The voice ids one location preloads. They list only lines of kDialogs entries, none of the
// single-line dialogs. A dialog's lines sit under the location where it plays, not under its
// leading digit: location 3 holds 20921 to 20923 of dialog 2052, and location 4 holds 30931 to
// 30935 of dialog 3063.
std::vector<int> makeVoices(int location)
{
    std::vector<int> ids;
    switch (location)
    {
    case 1:
        addRange(ids, 10901, 10909);
        addRange(ids, 10911, 10917);
        addRange(ids, 10920, 10921);
        break;
    case 2:
        addRange(ids, 20901, 20903);
        addRange(ids, 20911, 20911);
        break;
    case 3:
        addRange(ids, 30901, 30903);
        // Covers the lines of both dialog 3061 (30911 to 30921) and dialog 3062 (30922 to 30926).
        addRange(ids, 30911, 30926);
        addRange(ids, 20921, 20923);
        break;
    case 4:
        addRange(ids, 30931, 30935);
        break;
    case 5:
        addRange(ids, 50901, 50903);
        addRange(ids, 50911, 50912);
        addRange(ids, 50921, 50922);
        addRange(ids, 50931, 50934);
        addRange(ids, 50941, 50943);
        addRange(ids, 50951, 50953);
        addRange(ids, 50961, 50963);
        addRange(ids, 50971, 50973);
        // Lines of dialog 5058. The next range, 60901 to 60902, belongs to dialog 6060.
        addRange(ids, 50981, 50990);
        addRange(ids, 60901, 60902);
        break;
    case 6:
        addRange(ids, 60911, 60911);
        // Lines of dialog 6051. Its silent steps add no ids, since line -1 has no voice.
        addRange(ids, 60921, 60937);
        addRange(ids, 60941, 60945);
        addRange(ids, 60951, 60955);
        addRange(ids, 60961, 60962);
        addRange(ids, 60971, 60973);
        addRange(ids, 60981, 60986);
        addRange(ids, 60991, 60993);
        addRange(ids, 60995, 60996);
        // Covers dialog 6058 (61901) and dialog 6059 (61902 to 61915).
        addRange(ids, 61901, 61915);
        addRange(ids, 61921, 61925);
        break;
    // Location 0 and any number outside 1 to 6 get an empty list, which dialogVoices keeps at
    // index 0.
    default:
        break;
    }
    return ids;
}

// Distinct from the private sc_02_dialogs::addAction. This one only forwards one table entry to
// the public builder for its kind. The switch has no default, so a value outside ContentKind adds
// nothing.
void addAction(sc_02_dialogs& player, const ContentAction& action)
{
    switch (action.kind)
    {
    case DLG_ANIM:
        // anim2, value and the floats are ignored for this kind, and also for DLG_CLEAR.
        player.dlg_AddPersAnim(action.object, action.anim);
        break;
    case DLG_ANIM2:
        player.dlg_AddPersAnim2(action.object, action.anim, action.anim2);
        break;
    case DLG_CLEAR:
        player.dlg_AddPersClear(action.object, action.anim);
        break;
    case DLG_CLEAR2:
        player.dlg_AddPersClear2(action.object, action.anim, action.anim2);
        break;
    case DLG_VISIBLE:
        // value 0 hides and 1 shows; anim, anim2 and the floats are ignored.
        player.dlg_AddObjVisible(action.object, action.value);
        break;
    case DLG_NOTIFY:
        // value is the code sent, e.g. CamCode::kFlight + 603 to "01_cam_move" in dialog 6052.
        player.dlg_AddObjNotify(action.object, action.value);
        break;
    case DLG_POSROT:
        // Only this kind reads the floats; anim and value are ignored.
        player.dlg_AddPersPosRot(action.object, action.x, action.y, action.z, action.rZ);
        break;
    }
}
} // namespace

// Multi-step content is tried first. Only when the id is not in kDialogs does the single-line
// mapping decide, and an id known to neither adds nothing and returns false.
bool dialogContent(sc_02_dialogs& player, int id)
{
    TQ_TRACE(" dialogContent(sc_02_dialogs& player, int id)");
    for (const ContentDialog& dialog : kDialogs)
    {
        // Ids are compared exactly, so the first matching entry is used and any later duplicate
        // would never play.
        if (dialog.id != id)
            continue;
        for (int i = 0; i < dialog.count; ++i)
        {
            const ContentStep& step = dialog.steps[i];
            // The line doubles as the text id and the sound id. For line -1 both are -1, which
            // makes a step with no voice and no subtitle.
            player.dlg_Add(step.line, step.line, step.cut);
            // Walks all 8 slots, but only slots with a non-null object reach addAction. Written
            // actions therefore keep their array order, and trailing empty slots are dropped.
            for (const ContentAction& action : step.actions)
                if (action.object)
                    addAction(player, action);
        }
        // Only the multi-step path calls this. Single-line dialogs below leave the player's
        // after-camera setting as it already is.
        player.dlg_AfterCam(dialog.afterCam);
        return true;
    }
    // e.g. 4050 gives 40050, and 1003 gives 0.
    const int line = singleLine(id);
    if (line == 0)
        return false;
    // A single step with the line as both subtitle and voice, and room_cam left at its default 0,
    // so no cut.
    player.dlg_Add(line, line);
    return true;
}

const std::vector<int>& dialogVoices(int location)
{
    TQ_TRACE(" dialogVoices(int location)");
    // A function-local static: the seven lists are built once, on the first call, and the returned
    // reference stays valid for the rest of the program.
    static std::vector<int> voices[7] = {makeVoices(0), makeVoices(1), makeVoices(2), makeVoices(3),
                                         makeVoices(4), makeVoices(5), makeVoices(6)};
    // Any location outside 1 to 6, such as 0, 7 or -1, gets voices[0], the empty list built by
    // makeVoices(0).
    return voices[location >= 1 && location <= 6 ? location : 0];
}
