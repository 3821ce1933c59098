#include "core/GameDataWriter.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace {

// General format of the invariant culture: shortest of `digits` significant digits, exponent
// form below 1E-05 or from 1E+digits on, capital E and a signed exponent of two digits or more.
template <class Real>
void AppendGeneral(std::string& out, Real value, int shortDigits, int fullDigits) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) {  // negative zero included: the stored form has no sign for it
        out += '0';
        return;
    }
    char buf[40];
    auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, shortDigits);
    Real back{};
    std::from_chars(buf, written.ptr, back);
    if (back != value) written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, fullDigits);
    for (char* c = buf; c != written.ptr; ++c)
        if (*c == 'e') *c = 'E';
    out.append(buf, written.ptr);
}

template <class Int>
void AppendInteger(std::string& out, Int value) {
    char buf[24];
    auto written = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, written.ptr);
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not well formed.
size_t Utf8SequenceLength(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    char32_t code;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

void AppendMember(std::string& out, std::int32_t v) { GameDataWriter::AppendInt32(out, v); }
void AppendMember(std::string& out, std::int64_t v) { GameDataWriter::AppendInt64(out, v); }
void AppendMember(std::string& out, double v) { GameDataWriter::AppendDouble(out, v); }
void AppendMember(std::string& out, float v) { GameDataWriter::AppendFloat(out, v); }
void AppendMember(std::string& out, bool v) { GameDataWriter::AppendBool(out, v); }
void AppendMember(std::string& out, const SaveString& v) { GameDataWriter::AppendString(out, v); }

template <class T>
void AppendMember(std::string& out, const SaveArray<T>& array) {
    out += '[';
    bool first = true;
    for (const T& element : array) {
        if (!first) out += ',';
        first = false;
        AppendMember(out, element);
    }
    out += ']';
}

}  // namespace

std::string GameDataWriter::Write(const GameData& record) {
    std::string out;
    out.reserve(160 * 1024);  // a full record is a little over 100 KB of text
    out += '{';
    bool first = true;
    GameData::ForEachMember(record, [&](std::string_view name, const auto& member) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;  // member names are plain identifiers: nothing to escape
        out += "\":";
        AppendMember(out, member);
    });
    out += '}';
    return out;
}

void GameDataWriter::AppendDouble(std::string& out, double value) { AppendGeneral(out, value, 15, 17); }

void GameDataWriter::AppendFloat(std::string& out, float value) { AppendGeneral(out, value, 7, 9); }

void GameDataWriter::AppendInt32(std::string& out, std::int32_t value) { AppendInteger(out, value); }

void GameDataWriter::AppendInt64(std::string& out, std::int64_t value) {
    // Readers that keep every JSON number as a double would round a tick count; those values go
    // as a string of the same digits. 2^63 itself is not an int64, hence the strict bound.
    const double asDouble = static_cast<double>(value);
    const bool exact = asDouble < 9223372036854775808.0 && static_cast<std::int64_t>(asDouble) == value;
    if (exact) {
        AppendInteger(out, value);
        return;
    }
    out += '"';
    AppendInteger(out, value);
    out += '"';
}

void GameDataWriter::AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void GameDataWriter::AppendString(std::string& out, const SaveString& value) {
    if (!value) {
        out += "null";
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    const std::string& text = *value;
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else if (c >= 0x80) {
            // The stored text is UTF-8; a byte that does not start a well-formed sequence is
            // written as U+FFFD, as the reader would decode it anyway.
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}
