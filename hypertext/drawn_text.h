// The document's text as the renderer draws it, for those who cannot see the drawing: a screen
// reader reads it as the hypertext control's name, where the window text is the markup.
#pragma once

#include "hypertext/hypertext.h"

#include <string>

// The runs between the tags, each entity as the byte drawn for it, a line break (CR LF) for each
// BR and a tab for each TAB. Tags that change fonts or colours, pictures and tags without effect
// leave nothing. In the system's code page, as the renderer draws it.
std::string DrawnText(const HyperText& document);
