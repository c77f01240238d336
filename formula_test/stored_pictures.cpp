/*
 * Produces each picture as an image of fixed size together with a text key that identifies it.
 * List pictures are opaque white, while the rules card is transparent.
 */
#include "stored_pictures.h"

namespace formula_test {

namespace {
// Natural sizes of the list pictures, by list and task.
constexpr int sizes[6][9][2] = {
    {{1040, 137}, {1046, 135}, {1047, 135}, {1044, 133}, {1046, 138}, {1048, 216}, {1049, 211}, {1043, 207}, {1044, 277}},
    {{632, 62}, {629, 72}, {613, 69}, {617, 68}, {657, 68}, {568, 56}, {297, 137}, {537, 59}, {621, 63}},
    {{652, 73}, {644, 70}, {628, 70}, {629, 70}, {667, 69}, {566, 64}, {337, 142}, {497, 65}, {619, 65}},
    {{617, 69}, {634, 68}, {620, 70}, {644, 69}, {660, 71}, {606, 64}, {294, 143}, {454, 66}, {620, 64}},
    {{598, 67}, {643, 58}, {611, 61}, {643, 63}, {679, 62}, {577, 57}, {304, 122}, {511, 62}, {633, 63}},
    {{897, 66}, {893, 64}, {897, 67}, {901, 66}, {902, 66}, {904, 64}, {906, 65}, {899, 66}, {905, 66}},
};
} // namespace

StoredPicture listPicture(int list, int index)
{
    // Both arguments count from 1 and must stay within 1..6 and 1..9. For example, list 2 and
    // index 7 read sizes[1][6], giving 297 by 137 and the key "ImageList2/7".
    const auto &s = sizes[list - 1][index - 1];
    QImage image(s[0], s[1], QImage::Format_RGB32);
    image.fill(Qt::white);
    return {image, QStringLiteral("ImageList%1/%2").arg(list).arg(index)};
}

StoredPicture rulesCard()
{
    // The format needs an alpha channel for the transparent fill to survive.
    QImage image(491, 578, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return {image, QStringLiteral("rules")};
}

} // namespace formula_test
