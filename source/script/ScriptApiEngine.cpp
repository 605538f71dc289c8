// Script API: the engine's services to scripts (objects by name, scene
// changes, the camera and picking, the clocks, the input layer, quitting).
// They pass the application object's own operations and fields through, so
// that scripts never see the application or the input layer themselves.
#include "VirtualScript.h"

#include "Application.h"
#include "Input.h"

CObject* CVirtualScript::findObject(const String& name)
{
    return gApp.findObject(name);
}

OBJECT_HANDLE CVirtualScript::findObjectHandle(const String& name)
{
    return gApp.findObjectHandle(name);
}

void CVirtualScript::postUnloadScene()
{
    gApp.postUnloadScene();
}

void CVirtualScript::postLoadScene(const String& sceneName)
{
    gApp.postLoadScene(sceneName);
}

void CVirtualScript::setCameraByName(const String& name)
{
    gApp.setCameraByName(name);
}

void CVirtualScript::setPickMask(uint32_t mask)
{
    gApp.setPickMask(mask);
}

uint32_t CVirtualScript::getPickMask()
{
    return gApp.mPickMask;
}

uint32_t CVirtualScript::getGameClock()
{
    return gApp.mGameClock;
}

int32_t CVirtualScript::getFrameMs()
{
    return gApp.mFrameMs;
}

Ogre::SceneManager* CVirtualScript::getSceneManager()
{
    return gApp.mSceneMgr;
}

Ogre::Camera* CVirtualScript::getCamera()
{
    return gApp.mCamera;
}

const CInputState* CVirtualScript::getInput()
{
    return gApp.mInput;
}

void CVirtualScript::exitGame()
{
    gApp.mQuit = true;
}

bool CVirtualScript::cheatsEnabled()
{
    return gApp.mCheats;
}
