/*
 * Turns the interface's show and hide codes into the parchment overlay's visibility; creation and
 * timer events only trace, and any other code does nothing.
 */
#include "07_papirus.h"
#include "07_papirus_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

void sc_07_papirus::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
}

void sc_07_papirus::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
}

void sc_07_papirus::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    if (code == PapirusCode::kShow)
        start();
    else if (code == PapirusCode::kHide)
        stop();
}

void sc_07_papirus::start()
{
    TQ_TRACE(" start()");
    CutScene::showParchment(true);
}

void sc_07_papirus::stop()
{
    TQ_TRACE(" stop()");
    CutScene::showParchment(false);
}
