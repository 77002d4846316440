#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text of an INI file, line by line, as the profile functions see it:
// "[section]" lines open sections, "key=value" lines hold values. Every line
// is kept as it was read, so that writing a value changes only that value's
// line and leaves other sections, other keys, comments and lines it does not
// understand in place.
//
// Section and key names are compared without regard to ASCII case and to the
// blanks around them; values are kept byte for byte. The first of two equal
// sections or keys is the one that counts.
class IniText {
public:
    static IniText parse(std::string_view bytes);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the key's line where it stands, or adds the key at the end of
    // its section, or the section at the end of the text. Line breaks in the
    // value are written as spaces, so a value is always one line.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string bytes() const;

private:
    using Name = std::pair<std::string, std::string>; // section, key, both folded

    void index();
    std::optional<std::size_t> sectionEnd(const std::string &section) const;

    std::vector<std::string> lines_;
    std::string lineBreak_ = "\n";
    bool byteOrderMark_ = false;
    std::map<Name, std::size_t> keys_;             // the line of each key
    std::map<std::string, std::size_t> sections_;  // the line of each section header
};
