// The codes a date and place caption ("00_date_shower") takes: any other
// code is the id of the text to show, answered with 777 when the caption
// has gone.
#pragma once

namespace DateCode
{
enum Code : int
{
    kHide = 200, ///< the caption goes at once
};
} // namespace DateCode
