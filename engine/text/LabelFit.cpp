/*
 * Lowers a text's scale just enough to fit the given room.
 */
#include "engine/text/LabelFit.h"

namespace fw {

float scaleToFitWidth(float textWidth, float room, float scale) {
    if (textWidth <= 0 || room <= 0 || textWidth * scale <= room) return scale;
    return room / textWidth;
}

}  // namespace fw
