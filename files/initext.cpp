// SPDX-License-Identifier: GPL-3.0-or-later

#include "initext.h"

#include <algorithm>

namespace files {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Returns a view into the caller's text, valid only as long as that text is. A blank line gives an
// empty view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Both index() and the lookups pass names through here, so the two sides always agree. Only A to Z
// change; the bytes of UTF-8 letters stay as they are, whatever the locale.
std::string folded(std::string_view name)
{
    std::string result(trimmed(name));
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return result;
}

// The section that a "[name]" line opens, if it is such a line.
std::optional<std::string_view> sectionOf(std::string_view line)
{
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // The first ']' closes the name and the rest of the line is ignored: "[a] x" opens "a", and
    // "[]" opens a section with an empty name.
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return line.substr(1, close - 1);
}

std::optional<std::pair<std::string_view, std::string_view>> keyAndValueOf(std::string_view line)
{
    const auto trimmedLine = trimmed(line);
    if (trimmedLine.empty() || trimmedLine.front() == ';')
        return std::nullopt;
    // Splits the untrimmed line at its first '=', so the blanks around a value survive and "a=b=c"
    // gives the value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(line.substr(0, equals), line.substr(equals + 1));
}

// A break left in a value would start a new line when the text is parsed again, and that line
// could pass for a key or a section.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

} // namespace

IniText IniText::parse(std::string_view bytes)
{
    IniText text;
    // With the mark left in place, a header on the first line would not start with '[' and its
    // section would be missed. The flag lets bytes() put the mark back.
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.byteOrderMark_ = true;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    bool firstBreak = true;
    while (!bytes.empty()) {
        const auto end = bytes.find_first_of("\r\n");
        text.lines_.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // CR LF counts as one break; taken as two, it would add an empty line after each line.
        const std::size_t breakLength = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
        if (std::exchange(firstBreak, false))
            text.lineBreak_ = std::string(bytes.substr(end, breakLength));
        bytes.remove_prefix(end + breakLength);
    }
    text.index();
    return text;
}

// The maps hold line numbers, so this has to run again whenever lines are added or moved.
void IniText::index()
{
    sections_.clear();
    Section *section = nullptr;
    for (std::size_t number = 0; number < lines_.size(); ++number) {
        const std::string_view line = lines_[number];
        if (const auto opened = sectionOf(line)) {
            // try_emplace keeps an existing entry, so a repeated header leads back to the first
            // one, and keys under it are added to that section unless already known. The pointer
            // stays good because an unordered_map does not move its elements when it grows.
            section = &sections_.try_emplace(folded(*opened), Section{number, {}}).first->second;
        } else if (const auto keyAndValue = keyAndValueOf(line); keyAndValue && section) {
            section->keys.try_emplace(folded(keyAndValue->first), number);
        }
    }
}

std::optional<std::size_t> IniText::lineOf(const std::string &section, const std::string &key) const
{
    const auto foundSection = sections_.find(section);
    if (foundSection == sections_.end())
        return std::nullopt;
    const auto foundKey = foundSection->second.keys.find(key);
    if (foundKey == foundSection->second.keys.end())
        return std::nullopt;
    return foundKey->second;
}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const
{
    const auto line = lineOf(folded(section), folded(key));
    if (!line)
        return std::nullopt;
    return std::string(keyAndValueOf(lines_[*line])->second);
}

void IniText::setValues(std::string_view section, const std::vector<KeyValue> &values)
{
    const std::string sectionName = folded(section);
    std::vector<std::string> newLines;
    for (const auto &[key, value] : values) {
        std::string line = key + '=' + oneLine(value);
        // Replacing a line shifts no others, so the index holds during the loop. New lines are
        // collected and inserted in one go, which needs just one index() at the end.
        if (const auto found = lineOf(sectionName, folded(key)))
            lines_[*found] = std::move(line);
        else
            newLines.push_back(std::move(line));
    }
    if (newLines.empty())
        return;
    if (const auto end = sectionEnd(sectionName)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*end), newLines.begin(), newLines.end());
    } else {
        lines_.push_back('[' + std::string(section) + ']');
        lines_.insert(lines_.end(), newLines.begin(), newLines.end());
    }
    index();
}

// Where a new key of the section goes: after its last line that is not blank.
std::optional<std::size_t> IniText::sectionEnd(const std::string &section) const
{
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return std::nullopt;
    // For the lines "[a]", "x=1", "", "[b]" the header is 0 and the result 2: the new key goes
    // after "x=1" and the blank line still separates the sections.
    std::size_t end = found->second.header + 1;
    std::size_t afterLastContent = end;
    for (; end < lines_.size() && !sectionOf(lines_[end]); ++end) {
        if (!trimmed(lines_[end]).empty())
            afterLastContent = end + 1;
    }
    return afterLastContent;
}

// Each line gets the same break, so mixed breaks become uniform and a last line without one gains
// it.
std::string IniText::bytes() const
{
    std::string text = byteOrderMark_ ? std::string(ByteOrderMark) : std::string();
    for (const auto &line : lines_) {
        text += line;
        text += lineBreak_;
    }
    return text;
}

} // namespace files
