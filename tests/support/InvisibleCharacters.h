#pragma once
// Invisible formatting characters that Persian typing and text copied from the web bring:
// the ZWNJ of Shift+Space on a Persian layout, the direction marks, embeddings, overrides
// and isolates of web pages, a byte-order mark, a soft hyphen, and one beyond the
// 16-bit range (two UTF-16 units).

#include <QString>

struct InvisibleCharacter {
    const char* name;
    QString text;
};

inline const InvisibleCharacter kInvisibleCharacters[] = {
    {"zero-width non-joiner", QStringLiteral(u"\u200C")},
    {"zero-width joiner", QStringLiteral(u"\u200D")},
    {"left-to-right mark", QStringLiteral(u"\u200E")},
    {"right-to-left mark", QStringLiteral(u"\u200F")},
    {"Arabic letter mark", QStringLiteral(u"\u061C")},
    {"left-to-right embedding", QStringLiteral(u"\u202A")},
    {"right-to-left embedding", QStringLiteral(u"\u202B")},
    {"pop directional formatting", QStringLiteral(u"\u202C")},
    {"left-to-right override", QStringLiteral(u"\u202D")},
    {"right-to-left override", QStringLiteral(u"\u202E")},
    {"left-to-right isolate", QStringLiteral(u"\u2066")},
    {"right-to-left isolate", QStringLiteral(u"\u2067")},
    {"first strong isolate", QStringLiteral(u"\u2068")},
    {"pop directional isolate", QStringLiteral(u"\u2069")},
    {"byte-order mark", QStringLiteral(u"\uFEFF")},
    {"soft hyphen", QStringLiteral(u"\u00AD")},
    {"language tag", QStringLiteral(u"\U000E0001")},
};
