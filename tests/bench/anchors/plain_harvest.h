#pragma once
// Anchor: the rows of kelvo-batch harvest for a drawing of POINTs, each named by a TEXT beside it,
// made by a plain reader of DXF group codes.

#include <string>

// The rows as kelvo-batch writes them (name, X, Y, Z, number; TAB between, CR LF after) for the
// file at `path`: every point named after the nearest text less than 5 units from it in x and in y,
// its coordinates rounded to three decimals half away from zero, in the order of the numbers that
// end the names, numbered from 1.
std::string PlainHarvestRows(const char* path);
