#pragma once

// Builds the pictures that are made from other pictures, so that only the drawings themselves are sources:
//
// - themes/thumbs/bg_N.svg: each backdrop at a fifth of its size, for the collection cells;
// - plants/NAME_K_locked.svg: each plant stage faded to the calendar's blue-grey;
// - tiles_gold/NAME.svg: each tile picture in the gold palette, with its sparkle;
// - the rooms' picker pictures (an item at an option, coloured as the game colours its pieces) and each
//   room's default render (the room with every item at option 0), from tables/rooms.json.
//
// A missing piece, an unreadable colour or a table that breaks a rule stops the build with the file, the key
// and the rule (ArtError). A derived picture that is also committed in content/ stops it too: the committed
// copy would be copied over the built one and go stale.

#include "art/SvgText.h"

#include <filesystem>
#include <map>
#include <string>

namespace tools::art {

// The picture at a fifth of its size; the drawing is the same, only the root's width and height change.
std::string Thumbnail(const SvgPicture& picture);

// Every colour faded to the blue-grey of a milestone not yet reached, keeping its lightness.
std::string Locked(const SvgPicture& picture);

// Every colour in the gold palette by its brightness, pure white kept for the highlights, and a sparkle.
std::string Golden(const SvgPicture& picture);

// The game's colour modulation of a picture: each channel times the colour, as bytes.
Rgb Modulate(Rgb colour, Rgb by);

// The picker pictures and default renders of every room, by their paths under art/. ART is the folder the
// pieces are read from; TABLE names rooms.json in errors.
std::map<std::string, std::string> RoomPictures(const std::filesystem::path& art, const std::string& table,
                                                const std::string& tableText);

// Every derived picture, by its path under art/, made from SOURCE/art and SOURCE/tables.
std::map<std::string, std::string> DerivedArt(const std::filesystem::path& source);

// Writes DerivedArt(SOURCE) into OUT/art, replacing what an earlier build left in the derived folders.
void BuildArt(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace tools::art
