/*
 * Gives the graph puzzle's figure piece its kind, and keeps the number each notification carries
 * as the figure it shows.
 */
#include "06_04_game_figure.h"

#include "Trace.h"

const CClickablePiece::Kind sc_06_04_game_figure::kKind = stepped(nullptr, "06_minigame_14", PieceCode::kFocus);

void sc_06_04_game_figure::ON_NOTIFY(int param, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE from)");
    (void)from;
    number = param;
}
