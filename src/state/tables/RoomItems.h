// RoomItems: the fill functions of the eight room tables, one source file
// per room. Each adds the room's entries to an empty dictionary in the
// order the room's items are enumerated. Only ItemsData::Init calls them.
#pragma once
#include "state/ItemDictionary.h"

void AddRoom1Items(ItemDictionary& room);
void AddRoom2Items(ItemDictionary& room);
void AddRoom3Items(ItemDictionary& room);
void AddRoom4Items(ItemDictionary& room);
void AddRoom5Items(ItemDictionary& room);
void AddRoom6Items(ItemDictionary& room);
void AddRoom7Items(ItemDictionary& room);
void AddRoom8Items(ItemDictionary& room);
