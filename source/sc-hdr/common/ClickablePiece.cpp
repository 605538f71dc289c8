#include "ClickablePiece.h"

#include "Trace.h"

void CClickablePiece::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    if (mKind.prefix)
        number = getNameNumber(getOwner(), mKind.prefix) + mKind.shift;
    // Looked up this once: the target is loaded with the same room, and a
    // piece without it sends every code to handle 0, where it is dropped.
    target = CVirtualScript::findObjectHandle(mKind.target);
}

void CClickablePiece::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    report(kFocus);
}

void CClickablePiece::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    report(kFocusLost);
}

void CClickablePiece::ON_LBUTTONDOWN()
{
    TQ_TRACE(" ON_LBUTTONDOWN()");
    report(kButtonDown);
}

void CClickablePiece::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    report(kButtonUp);
}

void CClickablePiece::ON_NOTIFY(int /*code*/, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
}

void CClickablePiece::report(Event event, OBJECT_HANDLE sender)
{
    TQ_TRACE(" report(Event event, OBJECT_HANDLE sender)");
    const int bases[] = {mKind.focus, mKind.unfocus, mKind.press, mKind.release};
    const int base = bases[event];
    if (base != kSilent)
        sendNotify(target, sender, number + base);
}
