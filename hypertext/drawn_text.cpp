/*
 * Walks the document's elements in order, appending what each tag adds and then the text run that
 * comes with it.
 */
#include "hypertext/drawn_text.h"

#include "hypertext/keywords.h"
#include "hypertext/tag_classes.h"

std::string DrawnText(const HyperText& document) {
    std::string text;
    document.ForEachElement([&text](const HyperTextTag* tag, std::string_view run) {
        if (tag != nullptr) {
            switch (tag->Type) {
            case HTK_BR:
                text += "\r\n";
                break;
            case HTK_TAB:
                text += '\t';
                break;
            case HTK_SPCHR:
                text += static_cast<const HyperTextSpecialCharTag*>(tag)->DrawnByte();
                break;
            default:
                break;
            }
        }
        // The run goes after the tag's bytes, so with a null tag only the run is added.
        text += run;
    });
    return text;
}
