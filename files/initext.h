// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace files {

// The text of an INI file, line by line, as the profile functions see it:
// "[section]" lines open sections, "key=value" lines hold values. Every line
// is kept as it was read, so that writing a value changes only that value's
// line and leaves other sections, other keys, comments and lines it does not
// understand in place.
//
// Lines end in LF, CR LF or a lone CR; the text is written back with the
// line break it started with. Section and key names are compared without
// regard to ASCII case and to the blanks around them; values are kept byte
// for byte. The first of two equal sections or keys is the one that counts.
class IniText {
public:
    static IniText parse(std::string_view bytes);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    using KeyValue = std::pair<std::string, std::string>;
    // Sets the values of distinct keys of a section. A key's line is replaced
    // where it stands; keys not yet there are added together after the last
    // line of their section, or with the section at the end of the text. Line
    // breaks in a value are written as spaces, so a value is always one line.
    // The time grows with the length of the text, not with its square.
    void setValues(std::string_view section, const std::vector<KeyValue> &values);

    std::string bytes() const;

private:
    struct Section {
        std::size_t header = 0;                             // the line of "[name]"
        std::unordered_map<std::string, std::size_t> keys; // the line of each key, by folded name
    };

    void index();
    std::optional<std::size_t> lineOf(const std::string &section, const std::string &key) const;
    std::optional<std::size_t> sectionEnd(const std::string &section) const;

    std::vector<std::string> lines_;
    std::string lineBreak_ = "\n";
    bool byteOrderMark_ = false;
    std::unordered_map<std::string, Section> sections_; // by folded name
};

} // namespace files
