/*
 * Turns untrusted text into a RootObject or a reason for refusing it, and reports every refusal
 * through the returned error text. The input passes in a fixed order: byte size, a walk that
 * builds nothing and counts nesting, the real parse, then a check of each record. Each stage
 * relies on the one before, so the building parse only meets text already known to be small,
 * shallow and well formed. The first bad record ends the work, and the records read before it are
 * dropped with the local document.
 */
#include "game/services/RootObject.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Walks the text once without building anything, to refuse deep nesting before the real
// parse recurses into it.
class DepthCheck : public nlohmann::json_sax<json> {
public:
    // The limit is inclusive: with 8, the eighth open bracket passes and the ninth fails. The
    // expected document needs three levels: object, array, record.
    explicit DepthCheck(int limit) : limit_(limit) {}
    bool tooDeep = false;
    std::string syntaxError;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Returning false stops the walk. The position is kept as text so that the caller can tell a
    // syntax fault from a depth stop, which leaves syntaxError empty.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        syntaxError = "not JSON (at byte " + std::to_string(position) + ")";
        return false;
    }

private:
    // Objects and arrays share one counter, so mixed nesting adds up. The false result makes
    // sax_parse give up at once, before it reads what lies deeper.
    bool enter() {
        if (++depth_ <= limit_) return true;
        tooDeep = true;
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int limit_;
    int depth_ = 0;
};

ParsedRootObject refused(std::string why) { return {std::nullopt, std::move(why)}; }

// Puts the JSON type before the value, which makes a wrong type visible: a version written as text
// reads as string "1.2", with its quotes.
std::string describe(const json& value) {
    return std::string(value.type_name()) + " " + clippedForLog(value.dump(), 40);
}

}  // namespace

// Inside this method the bare name MPlatform means the vector member, so the record type has to be
// written with a leading ::.
ParsedRootObject RootObject::parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        return refused("the document is " + std::to_string(text.size()) + " bytes, over the limit of " +
                       std::to_string(kMaxBytes));
    }
    DepthCheck check(kMaxDepth);
    // Both kinds of stop come back as false; tooDeep tells them apart.
    if (!json::sax_parse(text, &check)) {
        if (check.tooDeep) return refused("the document nests deeper than " + std::to_string(kMaxDepth) + " levels");
        return refused(check.syntaxError.empty() ? "not JSON" : check.syntaxError);
    }
    // With the last argument false, a failed parse gives a discarded value instead of throwing.
    // That value is not an object, so the next check would refuse it as well.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return refused("the document is a " + std::string(root.type_name()) + ", not an object");

    RootObject doc;
    const auto list = root.find("MPlatform");
    // A document without the key is accepted with no records, so callers cannot count on a first
    // or second one.
    if (list == root.end()) return {doc, {}};
    if (!list->is_array()) return refused("\"MPlatform\" is " + describe(*list) + ", not an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string where = "\"MPlatform\"[" + std::to_string(i) + "]";
        if (!entry.is_object()) return refused(where + " is " + describe(entry) + ", not an object");
        ::MPlatform record;
        // A name of another type is passed over, while a version of another type refuses the whole
        // document.
        if (const auto name = entry.find("platformname"); name != entry.end() && name->is_string()) {
            record.platformname = name->get<std::string>();
        }
        if (const auto version = entry.find("version"); version != entry.end()) {
            if (!version->is_number()) return refused(where + ".version is " + describe(*version) + ", not a number");
            const double v = version->get<double>();
            // Both ends are accepted: 0 and kMaxVersion itself pass.
            if (!std::isfinite(v) || v < 0.0 || v > kMaxVersion) {
                return refused(where + ".version " + clippedForLog(version->dump(), 40) + " is outside 0.." +
                               clippedForLog(json(kMaxVersion).dump()));
            }
            record.version = v;
        }
        doc.MPlatform.push_back(std::move(record));
    }
    return {doc, {}};
}
