/*
 * Turns the JSON text of a save into a GameData record in a single pass. Each member of the record
 * gets a sink bound to its field; RecordParser finds the sink by key and hands it the values, and
 * the Convert overloads check and store them by the field's type. Unknown keys are skipped with
 * whatever they contain. Damage is reported by throwing SaveFormatError, so a caller gets either a
 * whole record or none.
 */
#include "core/GameDataReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// One JSON scalar as the parser reports it; `text` is the number's own digits, so floats and
// doubles are read from the text in one rounding (not via a double first).
struct Value {
    enum Kind { Null, Bool, Int, UInt, Real, String } kind = Null;
    bool flag = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    // Views the parser's own token and holds only during the callback; whatever keeps the text
    // must copy it, as the SaveString conversion does.
    std::string_view text;
};

const char* KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Null: return "null";
        case Value::Bool: return "a bool";
        case Value::Int:
        case Value::UInt:
        case Value::Real: return "a number";
        case Value::String: return "a string";
    }
    return "?";
}

// Being noreturn lets callers end a branch here without a return value.
[[noreturn]] void Fail(std::string_view member, const std::string& problem) {
    throw SaveFormatError("save record member " + std::string(member) + ": " + problem);
}

[[noreturn]] void WrongKind(std::string_view member, const char* expected, const Value& v) {
    Fail(member, std::string("expected ") + expected + ", found " + KindName(v.kind));
}

template <class Real>
Real ParseRealText(std::string_view member, std::string_view text) {
    Real out{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Out of range saturates to infinity / zero as the value's nearest; anything else is damage.
    if (ec == std::errc::result_out_of_range) return text.find_first_of("eE") != std::string_view::npos &&
                                                          text.find("E-") == std::string_view::npos &&
                                                          text.find("e-") == std::string_view::npos
                                                      ? (text.front() == '-' ? -std::numeric_limits<Real>::infinity()
                                                                             : std::numeric_limits<Real>::infinity())
                                                      : Real(0);
    // Requiring the whole text to be consumed refuses a number with trailing characters.
    if (ec != std::errc() || end != text.data() + text.size()) Fail(member, "bad number " + std::string(text));
    return out;
}

// Integers: from an integer token, a number with a fraction (dropped, as every conversion of the
// game does) or, for int64, a string of digits. Out of range is damage, never clamped silently.
template <class Int>
Int ToInteger(std::string_view member, const Value& v) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    // Leaving the switch by break means out of range; every other path returns or throws.
    switch (v.kind) {
        case Value::Null: return 0;
        case Value::Int:
            if (v.integer < lo || v.integer > hi) break;
            return static_cast<Int>(v.integer);
        case Value::UInt:
            // The parser reports non-negative integers as unsigned, so only the upper bound needs
            // a test.
            if (v.unsignedInteger > static_cast<std::uint64_t>(hi)) break;
            return static_cast<Int>(v.unsignedInteger);
        case Value::Real: {
            const double d = ParseRealText<double>(member, v.text);
            // Tested before the cast, since converting a double outside the integer's range is
            // undefined. For int32 the open bounds are -2147483649 and 2147483648: 2147483647.9
            // passes and becomes 2147483647, while 2147483648.0 fails. NaN fails both comparisons.
            if (!(d > static_cast<double>(lo) - 1.0 && d < static_cast<double>(hi) + 1.0)) break;
            return static_cast<Int>(d);
        }
        case Value::String:
            // The writer quotes an int64 that a double cannot hold exactly, such as
            // 9007199254740993, so digits in a string are valid here. Narrower integers are never
            // quoted and fall through to the kind error.
            if constexpr (sizeof(Int) == 8) {
                Int out{};
                auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), out);
                if (ec == std::errc() && end == v.text.data() + v.text.size() && !v.text.empty()) return out;
                Fail(member, "bad integer text \"" + std::string(v.text) + "\"");
            }
            WrongKind(member, "a number", v);
        case Value::Bool: WrongKind(member, "a number", v);
    }
    Fail(member, "number out of range");
}

template <class Real>
Real ToReal(std::string_view member, const Value& v) {
    switch (v.kind) {
        case Value::Null: return 0;  // the stored form of NaN and infinities: read as the default
        case Value::Int: return static_cast<Real>(v.integer);
        case Value::UInt: return static_cast<Real>(v.unsignedInteger);
        case Value::Real: return ParseRealText<Real>(member, v.text);
        default: WrongKind(member, "a number", v);
    }
}

// Overload resolution on the field's type picks the rule, so a member of a new type needs its own
// Convert before the sinks compile.
void Convert(std::string_view m, const Value& v, std::int32_t& out) { out = ToInteger<std::int32_t>(m, v); }
void Convert(std::string_view m, const Value& v, std::int64_t& out) { out = ToInteger<std::int64_t>(m, v); }
void Convert(std::string_view m, const Value& v, double& out) { out = ToReal<double>(m, v); }
void Convert(std::string_view m, const Value& v, float& out) { out = ToReal<float>(m, v); }

// Strict on purpose of the format: the numbers 0 and 1 are refused, and null reads as false.
void Convert(std::string_view m, const Value& v, bool& out) {
    if (v.kind == Value::Null) out = false;
    else if (v.kind == Value::Bool) out = v.flag;
    else WrongKind(m, "true or false", v);
}

// Null leaves the string absent, which differs from "", a string that is present and empty.
void Convert(std::string_view m, const Value& v, SaveString& out) {
    if (v.kind == Value::Null) out.reset();
    else if (v.kind == Value::String) out = std::string(v.text);
    else WrongKind(m, "a string", v);
}

// Receives the value of one known member.
class MemberSink {
public:
    explicit MemberSink(std::string_view name) : name_(name) {}
    virtual ~MemberSink() = default;
    virtual void Scalar(const Value& v) = 0;
    // Single-value sinks throw here, so their empty Element and EndArray are not reached.
    virtual void BeginArray() { Fail(name_, "expected a single value, found an array"); }
    virtual void Element(const Value&) {}
    virtual void EndArray() {}
    std::string_view Name() const { return name_; }

protected:
    // Not owned: the name's characters must outlive the sink.
    std::string_view name_;
};

template <class T>
class FieldSink final : public MemberSink {
public:
    FieldSink(std::string_view name, T& field) : MemberSink(name), field_(field) {}
    void Scalar(const Value& v) override { Convert(name_, v, field_); }

private:
    T& field_;
};

template <class T>
class ArraySink final : public MemberSink {
public:
    ArraySink(std::string_view name, SaveArray<T>& array) : MemberSink(name), array_(array) {}
    void Scalar(const Value& v) override {
        if (v.kind != Value::Null) WrongKind(name_, "an array", v);  // null keeps the default array
    }
    // Clearing lets a repeated key start over, so its last array wins.
    void BeginArray() override { buffer_.clear(); }
    void Element(const Value& v) override {
        T element{};
        Convert(name_, v, element);
        buffer_.push_back(element);
    }
    void EndArray() override {
        // The length is known only at the closing bracket, so elements gather in the buffer and
        // the array is sized once. An empty JSON array therefore asks for length 0, unlike null,
        // and a bad element throws before the field is touched.
        array_.Replace(buffer_.size());
        std::copy(buffer_.begin(), buffer_.end(), array_.begin());
    }

private:
    SaveArray<T>& array_;
    std::vector<T> buffer_;
};

template <class T>
std::unique_ptr<MemberSink> MakeSink(std::string_view name, T& field) {
    return std::make_unique<FieldSink<T>>(name, field);
}
// More specialised than the general template, so overload resolution prefers it for SaveArray
// members.
template <class T>
std::unique_ptr<MemberSink> MakeSink(std::string_view name, SaveArray<T>& array) {
    return std::make_unique<ArraySink<T>>(name, array);
}

// Streams the parser's events straight into the record: no document tree is built, which keeps
// a load of the full record cheap next to its deciphering.
class RecordParser final : public nlohmann::json_sax<Json> {
public:
    // The sinks hold references into the record, which must outlive the parser. The map's raw
    // pointers stay valid when sinks_ grows, because only the unique_ptrs move, not the sinks.
    explicit RecordParser(GameData& record) {
        GameData::ForEachMember(record, [&](std::string_view name, auto& member) {
            auto sink = MakeSink(name, member);
            byName_.emplace(name, sink.get());
            sinks_.push_back(std::move(sink));
        });
    }

    bool Complete() const { return complete_; }

    bool null() override { return OnValue(Value{}); }
    bool boolean(bool b) override { return OnValue(Value{Value::Bool, b, 0, 0, {}}); }
    bool number_integer(number_integer_t n) override { return OnValue(Value{Value::Int, false, n, 0, {}}); }
    bool number_unsigned(number_unsigned_t n) override { return OnValue(Value{Value::UInt, false, 0, n, {}}); }
    bool number_float(number_float_t, const string_t& text) override {
        return OnValue(Value{Value::Real, false, 0, 0, text});
    }
    bool string(string_t& s) override { return OnValue(Value{Value::String, false, 0, 0, s}); }
    bool binary(binary_t&) override { return OnValue(Value{}); }

    bool start_object(std::size_t) override {
        if (Skipping()) return Nest();
        if (depth_ == 0) return depth_ = 1, true;
        Fail(member_ ? member_->Name() : "?", "unexpected object");
    }
    // Any object nested in a known member has already thrown, so an unskipped end closes the
    // record itself.
    bool end_object() override {
        if (Skipping()) return Unnest();
        depth_ = 0;
        complete_ = true;
        return true;
    }
    bool start_array(std::size_t) override {
        if (Skipping()) return Nest();
        if (depth_ == 0) throw SaveFormatError("save record: the text is not a JSON object");
        // Arrays hold scalars only; a second level would otherwise be mixed into the same buffer.
        if (depth_ == 2) Fail(member_->Name(), "unexpected nested array");
        member_->BeginArray();
        depth_ = 2;
        return true;
    }
    bool end_array() override {
        if (Skipping()) return Unnest();
        member_->EndArray();
        depth_ = 1;
        return true;
    }
    bool key(string_t& name) override {
        // Keys inside a skipped object must not be looked up, even if they match a member's name.
        if (Skipping()) return true;
        auto found = byName_.find(name);
        member_ = found == byName_.end() ? nullptr : found->second;
        if (!member_) skipping_ = true, nest_ = 0;  // a member of another version: skip its value
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw SaveFormatError(std::string("save record: the text is not JSON (") + e.what() + ")");
    }

private:
    bool Skipping() const { return skipping_; }
    bool Nest() { return ++nest_, true; }
    // For {"x":{"a":[1]},"y":2} with x unknown, the depth goes 1, 2, 1, 0; reaching 0 ends the
    // skip, so y is read normally.
    bool Unnest() {
        if (--nest_ == 0) skipping_ = false;
        return true;
    }

    bool OnValue(const Value& v) {
        if (skipping_) {
            // A skipped scalar is the whole value at depth 0, so the skip ends at once; deeper
            // ones wait for Unnest.
            if (nest_ == 0) skipping_ = false;
            return true;
        }
        if (depth_ == 0) throw SaveFormatError("save record: the text is not a JSON object");
        // Depth 1 or 2 implies a known member was set by key, so member_ is not null here.
        if (depth_ == 1) member_->Scalar(v);
        else member_->Element(v);
        return true;
    }

    std::vector<std::unique_ptr<MemberSink>> sinks_;
    std::unordered_map<std::string_view, MemberSink*> byName_;
    MemberSink* member_ = nullptr;
    int depth_ = 0;  // 0 outside the record, 1 at its members, 2 inside a member's array
    bool skipping_ = false;
    int nest_ = 0;  // depth inside a skipped value
    bool complete_ = false;
};

}  // namespace

GameData GameDataReader::Read(std::string_view json) {
    // Members the text lacks keep the values of a newly constructed record.
    GameData record;
    RecordParser parser(record);
    // The result is not tested because the handlers return true or throw; parse errors throw as
    // well.
    Json::sax_parse(json.begin(), json.end(), &parser);
    if (!parser.Complete()) throw SaveFormatError("save record: the text is not a JSON object");
    return record;
}
