// The script registered as "06_03_scene.sc": room 06_03's cut scene.  On
// 100 the hero stands in the room and dialog 6051 plays; at the dialog's
// steps a picture of another place (the priest, the green gem, the girl, the
// case, and last the virus, twelve cells drifting in a box) shows on one of
// two planes through the one render-to-texture view and goes again.  The
// dialog's end completes the interface's task; the clear code puts the room
// back and restarts the professor's loop in room 06_02.
#pragma once

#include "common/SceneScript.h"
#include "00/rttview.h"

class sc_06_03_scene : public CSceneScript, public sc_rttview
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kShowPriest = 101, ///< a picture shows: the priest
        kShowGem = 102,    ///< the green gem
        kShowGirl = 103,   ///< the girl
        kShowCase = 104,   ///< the case
        kShowVirus = 105,  ///< the virus
        kHidePriest = 201, ///< the picture goes: the priest
        kHideGem = 202,    ///< the green gem
        kHideGirl = 203,   ///< the girl
        kHideCase = 204,   ///< the case
        kHideVirus = 205,  ///< the virus
        kDialog = 6051,     ///< the scene's dialog, and its end
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_03_scene(int mostDerived = 1);

    /// The space a cell drifts in.
    struct Box
    {
        vec3 lower = vec3::ZERO;
        vec3 upper = vec3::ZERO;
    };
    /// One virus cell; handle 0 is an empty slot.
    struct Movable
    {
        OBJECT_HANDLE handle = 0;
        vec3 position = vec3::ZERO;
        Box box;
        vec3 speed = vec3::ZERO; ///< units per second
    };

    void ON_CREATE() override;
    void ON_TIME(int id) override;

    void start();
    void clear() override;
    void start_priest();
    void stop_priest();
    void start_tolvane();
    void stop_tolvane();
    void start_girl();
    void stop_girl();
    void start_keis();
    void stop_keis();
    void start_virus();
    void stop_virus();
    /// The twelve cells at their start places, the background at the
    /// current fade level.
    void init_cells();
    /// The cells one frame on; the background fades in once the fade timer
    /// has fired.
    void processVirus();
    void processMovable(Movable& cell, float step);
    /// value, wrapped back to the box's lower side once it passes upper.
    static float normalizeValue(float value, float lower, float upper);
    /// Each coordinate through normalizeValue, held to a thousandth.
    static vec3 normalizeVec3(const Box& box, const vec3& v);

    float base_speed = 30.0f;
    Movable cells[20];
    OBJECT_HANDLE tolvane = 0;
    int fading = 0;
    OBJECT_HANDLE keis = 0;
    String plane_left = "rtt_plane_left";
    String plane_right = "rtt_plane_right";
    RTTView view;
    int virus_timer = 0; ///< 0: none
    int fade_timer = 0;  ///< 0: none
    float fade_level = 0.0f;

private:
    /// The view on plane, its camera riding the skeleton times times, the
    /// picture fading in.
    void showPicture(const String& plane, const char* skeleton, int times);
    void setVirusAlpha();
};
