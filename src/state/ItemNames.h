// ItemNames: the naming rules of the catalogue's strings. A key is an item
// name optionally followed by "*" and an instance number; the tidy name of
// an item swaps every "_A" for "_B"; lists are ";"-separated. Plain
// functions, no state.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// The item name of a key: the part before the first "*" ("Cobweb*2" -> "Cobweb").
[[nodiscard]] std::string ItemNameFromKey(std::string_view key);
// The tidy counterpart of a name: every "_A" becomes "_B" ("Pillow_A" -> "Pillow_B").
[[nodiscard]] std::string TidyName(std::string_view name);
// Splits at separator and keeps empty parts ("A1;;A2" -> "A1", "", "A2"; "" -> one empty part).
[[nodiscard]] std::vector<std::string> SplitKeepingEmpty(std::string_view list, char separator = ';');
// Splits at separator and drops empty parts ("E2;;E3;" -> "E2", "E3"; "" -> nothing).
[[nodiscard]] std::vector<std::string> SplitDroppingEmpty(std::string_view list, char separator = ';');
