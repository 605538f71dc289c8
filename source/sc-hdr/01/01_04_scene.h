// The script registered as "01_04_scene.sc": the hero stands thinking
// while dialog 1051 plays and two render-to-texture pictures fade in one
// after the other on planes in front of the player's camera: first the
// agents' boss with the case, then the professor, each filmed from a bone
// of an animated camera rig.
#pragma once

#include "common/SceneScript.h"
#include "00/rttview.h"

class sc_01_04_scene : public CSceneScript, public sc_rttview
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kProfessor = 200, ///< the boss's picture goes, the professor's comes
        kDialog = 1051,    ///< the scene's dialog, and its end
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_01_04_scene(int mostDerived = 1);

    void ON_CREATE() override;
    void ON_TIME(int param) override;

    /// The thinking hero and the dialog.
    using CodeScript::init; // the other overload stays callable
    void init();
    /// The boss's picture.
    void start1();
    /// The boss's picture put away.
    void clear1();
    /// The professor's picture.
    void start2();
    /// Hides the hero and the professor and puts the picture away.
    void clear() override;

    static vec3 createVec3(float x, float y, float z);
    static Ogre::Quaternion createQuaternion(float x, float y, float z, float w);

    OBJECT_HANDLE bossCase = 0;
    OBJECT_HANDLE plane1 = 0;
    String plane1Name = "01_04_plane_01";
    OBJECT_HANDLE plane2 = 0;
    String plane2Name = "01_04_plane_02";
    OBJECT_HANDLE rigCam1 = 0;
    OBJECT_HANDLE rigCam2 = 0;
    RTTView rtt;
};
