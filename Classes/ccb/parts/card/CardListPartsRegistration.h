// @file The loaders of the card-list parts (cells, card menu, bond-up popup, grids, enhance parts)
// by their class names, for the layouts of the screens that place them.
#pragma once

class CCNodeLoaderLibrary;

// Registers the loader of each card-list part under its class name in `library`; a null library
// does nothing.
void registerCardListParts(CCNodeLoaderLibrary* library);
