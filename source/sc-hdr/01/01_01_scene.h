// The script registered as "01_01_scene.sc": the opening cut scene of the
// game.  The hero walks up and takes a telephone call; while the professor
// talks (dialog 1000) his picture, filmed by the render-to-texture camera,
// cross-fades in on a plane in front of the player's camera and the camera
// cuts between two views of him.  Clearing the scene starts play.
#pragma once

#include "common/SceneScript.h"

class sc_01_01_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kPhones = 200,      ///< the telephones go into the hands
        kCall = 300,        ///< the call and the picture
        kFirstView = 400,   ///< the picture's first view of the professor
        kSecondView = 500,  ///< its second view
        kPictureAway = 600, ///< the picture is put away
        kCallDialog = 1000,  ///< the call's dialog, and its end
    };

    explicit sc_01_01_scene(int mostDerived = 1);

    void ON_CREATE() override;
    void ON_TIME(int param) override;

    /// Undoes the scene and starts play.
    void clear() override;
    /// The hero walks to the telephone.
    void start();
    /// The telephones go into the hands.
    void start2();
    /// The call: the professor's picture fades in and the dialog starts.
    void start3();
    /// The picture's first view of the professor.
    void start4();
    /// Its second view.
    void start5();
    /// The picture is put away.
    void start6();
    /// The professor's picture over the plane's own texture by weight a.
    void setPlaneAlpha(float a);

    float fade = 0.0f;             ///< the picture's weight; never reset
    OBJECT_HANDLE plane = 0;
    int fadeTimer = 0;

private:
    /// "CameraRtt" takes the place of the locator object of that name.
    void cameraRttTo(const char* locator);
};
