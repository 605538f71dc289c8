// A request that a script serves only when it is free: while a run of its
// own goes on (the loader's fade-out, the camera mover's flight) a request
// waits, and the script serves it when the run has ended.  One request
// waits; a later one takes its place.
#pragma once

#include "Trace.h"
#include "VirtualScript.h"

struct CHeldRequest
{
    /// Keeps the request; the code of the one it takes the place of, 0
    /// when none waited.
    int hold(int requestCode, OBJECT_HANDLE sender)
    {
        TQ_TRACE(" hold(int requestCode, OBJECT_HANDLE sender)");
        const int replaced = code;
        code = requestCode;
        from = sender;
        return replaced;
    }

    /// Takes the waiting request out to be served; false when none waits.
    bool take(int& requestCode, OBJECT_HANDLE& sender)
    {
        TQ_TRACE(" take(int& requestCode, OBJECT_HANDLE& sender)");
        if (code == 0)
            return false;
        requestCode = code;
        sender = from;
        code = 0;
        from = 0;
        return true;
    }

    /// Forgets the waiting request; its code, 0 when none waited.
    int drop()
    {
        TQ_TRACE(" drop()");
        const int dropped = code;
        code = 0;
        from = 0;
        return dropped;
    }

    int code = 0;           ///< the waiting request's code, 0 none
    OBJECT_HANDLE from = 0; ///< its sender
};
