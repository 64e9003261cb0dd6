#pragma once
// How a spreadsheet exchange ended: the window takes the first two as
// success; the command line gives them as exit status 0, 1 and 2.

enum class ExchangeResult {
    Done = 0,              // every row or record went through
    DoneWithRefusals = 1,  // the result was written without the refused rows
    Failed = 2,            // nothing was written over the chosen file
};
