// code_page_ranking.cpp: scoring what each code page makes of a table's text.

#include "engine/dbf/code_page_ranking.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace dorvak::dbf {

namespace {

constexpr uint32_t SampleRecords = 2000;

enum class Script : uint8_t { None, Latin, Cyrillic, Greek, Hebrew, Arabic, Thai, Cjk };

struct Letter {
    Script script = Script::None;
    bool upper = false;
    bool lower = false;
    double weight = 0; // how often the languages of its script use it
};

// Accented Latin letters the languages written with them use often.
constexpr std::u32string_view CommonLatin =
    U"àáâäãåæçèéêëìíîïñòóôõöøùúûüýÿßœšžčćđłńśźżąęőűřěůťďňĺľŕğışāēīūļķņģ"
    U"ÀÁÂÄÃÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŒŠŽČĆĐŁŃŚŹŻĄĘŐŰŘĚŮŤĎŇĹĽŔĞİŞĀĒĪŪĻĶŅĢ";

Letter classify(char32_t c)
{
    Letter letter;
    auto set = [&](Script script, bool upper, double weight) {
        letter.script = script;
        letter.upper = upper;
        letter.lower = !upper;
        letter.weight = weight;
        return letter;
    };
    if ((c >= 0xC0 && c <= 0x24F) && c != 0xD7 && c != 0xF7) {
        // Latin Extended pairs capital and small letters; from U+0139 to U+0148
        // and U+0179 to U+017E the capital has the odd code point.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        const bool upper = c < 0x100 ? c <= 0xDE : (c % 2 == (oddCapitals ? 1u : 0u));
        return set(Script::Latin, upper, CommonLatin.find(c) != std::u32string_view::npos ? 1.0 : 0.3);
    }
    if (c >= 0x400 && c <= 0x4FF) {
        const bool basic = (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451;
        const bool ukrainian = c == 0x404 || c == 0x406 || c == 0x407 || c == 0x454 || c == 0x456 ||
                               c == 0x457 || c == 0x490 || c == 0x491 || c == 0x40E || c == 0x45E;
        const bool upper = c < 0x430 || (c >= 0x490 && c % 2 == 0);
        return set(Script::Cyrillic, upper, basic ? 1.0 : ukrainian ? 0.7 : 0.3);
    }
    if (c >= 0x386 && c <= 0x3CE)
        return set(Script::Greek, c <= 0x3AB, 1.0);
    if (c >= 0x5D0 && c <= 0x5EA)
        return {Script::Hebrew, false, false, 1.0};
    if ((c >= 0x621 && c <= 0x64A) || c == 0x67E || c == 0x686 || c == 0x698 || c == 0x6A9 || c == 0x6AF ||
        c == 0x6CC)
        return {Script::Arabic, false, false, 1.0};
    if (c >= 0xE01 && c <= 0xE4E)
        return {Script::Thai, false, false, 1.0};
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3))
        return {Script::Cjk, false, false, 1.0};
    return letter;
}

/// Decodes UTF-8 text (as every codec produces it) into code points.
std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<uint8_t>(text[i]);
        int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<uint8_t>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool asciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The score of one decoded word: about one for each letter that reads as a
/// word's letter, less for what does not.
double scoreWord(std::u32string_view word)
{
    double score = 0;
    Script script = Script::None;
    bool mixed = false;
    bool previousLower = false;
    int accentedRun = 0;
    bool hasAsciiLetter = false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        // The Greek final sigma ends a word; inside one it is another alphabet's letter.
        if (c == 0x3C2 && i + 1 < word.size() && classify(word[i + 1]).script == Script::Greek)
            score -= 3;
        if (c < 0x80) {
            hasAsciiLetter |= asciiLetter(c);
            previousLower = c >= 'a' && c <= 'z';
            accentedRun = 0;
            continue;
        }
        const Letter letter = classify(c);
        if (letter.script == Script::None) {
            score -= 3; // a symbol, a line-drawing character, a byte the code page leaves undefined
            accentedRun = 0;
            continue;
        }
        if (script != Script::None && letter.script != script)
            mixed = true;
        script = letter.script;
        score += letter.weight;
        if (letter.upper && previousLower)
            score -= 2; // a capital after a small letter inside a word
        previousLower = letter.lower;
        if (letter.script == Script::Latin && ++accentedRun >= 3)
            score -= 1.5; // Latin languages seldom put three accented letters together
        if (letter.script != Script::Latin)
            accentedRun = 0;
    }
    if (mixed || (hasAsciiLetter && script != Script::None && script != Script::Latin))
        score -= 2.0 * static_cast<double>(word.size()); // letters of two alphabets in one word
    return score;
}

/// What a code page makes of the sample: the score of its words for each byte above 127.
double scoreCodePage(const codepage::Codec& codec, std::string_view sample, size_t highBytes)
{
    const std::u32string text = codePoints(codec.decode(sample));
    double score = 0;
    size_t start = 0;
    auto isBreak = [](char32_t c) { return c < 0x80 && !asciiLetter(c); };
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreak(text[i]))
            continue;
        if (i > start) {
            const std::u32string_view word(text.data() + start, i - start);
            if (std::any_of(word.begin(), word.end(), [](char32_t c) { return c >= 0x80; }))
                score += scoreWord(word);
        }
        start = i + 1;
    }
    // A code page that reads two bytes as one character scores per byte as well:
    // count each of its characters for the bytes it took.
    const size_t characters = std::count_if(text.begin(), text.end(), [](char32_t c) { return c >= 0x80; });
    if (characters > 0)
        score *= static_cast<double>(highBytes) / static_cast<double>(characters);
    return score / static_cast<double>(highBytes);
}

} // namespace

std::vector<CodePageLikelihood> rankCodePages(std::string_view sample)
{
    const size_t highBytes =
        static_cast<size_t>(std::count_if(sample.begin(), sample.end(), [](char c) { return (c & 0x80) != 0; }));
    std::vector<CodePageLikelihood> ranking;
    if (highBytes == 0)
        return ranking;
    struct Candidate {
        int number;
        std::string line;
    };
    // On equal scores the order here decides: the code pages most tables use first
    // (most Western text reads the same in 1250 and 1252, say).
    std::vector<Candidate> candidates{{65001, "65001 UTF-8"}};
    for (const int preferred : {1252, 1251, 1250, 866, 437, 850}) {
        for (const codepage::CodePageRow& row : codepage::codePageRows()) {
            if (row.number == preferred)
                candidates.push_back({row.number, std::string(row.line)});
        }
    }
    for (const codepage::CodePageRow& row : codepage::codePageRows()) {
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&row](const Candidate& c) { return c.number == row.number; });
        if (row.number != 0 && !listed)
            candidates.push_back({row.number, std::string(row.line)});
    }
    for (const Candidate& candidate : candidates) {
        const codepage::Codec* codec = codepage::Codec::forCodePage(candidate.number);
        if (!codec)
            continue;
        double score = scoreCodePage(*codec, sample, highBytes);
        // Double-byte code pages read almost any pair of high bytes as some
        // character: on equal scores, the single-byte reading is the likelier.
        if (candidate.number == 932 || candidate.number == 936 || candidate.number == 949 || candidate.number == 950)
            score *= 0.9;
        ranking.push_back({candidate.number, candidate.line,
                           static_cast<int>(std::lround(std::clamp(score, 0.0, 1.0) * 100))});
    }
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CodePageLikelihood& a, const CodePageLikelihood& b) { return a.percent > b.percent; });
    return ranking;
}

std::string characterSample(const std::filesystem::path& path)
{
    const auto table = Table::open(path);
    std::vector<int> texts;
    for (const int idx : table->userFields()) {
        const Field& field = table->fields()[static_cast<size_t>(idx)];
        if ((field.type == 'C' || field.type == 'V') && !field.isBinary())
            texts.push_back(idx);
    }
    std::string sample;
    const uint32_t count = table->recordCount();
    auto take = [&](uint32_t first, uint32_t last) {
        for (uint32_t rec = first; rec <= last; ++rec) {
            for (const int idx : texts) {
                const auto raw = table->rawField(rec, idx);
                sample.append(reinterpret_cast<const char*>(raw.data()), raw.size());
                sample.push_back(' ');
            }
        }
    };
    if (count == 0)
        return sample;
    const uint32_t head = std::min(count, SampleRecords);
    take(1, head);
    if (count > head)
        take(std::max(head + 1, count - SampleRecords + 1), count);
    return sample;
}

} // namespace dorvak::dbf
