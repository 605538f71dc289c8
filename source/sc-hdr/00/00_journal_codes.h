// The codes the journal (the object "journal") takes.
#pragma once

namespace JournalCode
{
enum Code : int
{
    kOpenFirst = 100,  ///< 100 to 199: opens the journal, answered on closing
    kOpenLast = 199,
    kOpenFromButton = 101,  ///< the journal button's request
    kTakeShot = 2000,  ///< the current view becomes a picture of the journal
    kAddTask = 10000,  ///< + N: task N joins the journal's list
};
} // namespace JournalCode
