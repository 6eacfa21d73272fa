// The integer conversion against a reference written another way: it first
// splits the text into its parts, then checks each part and compares digit
// strings instead of accumulating a value.
#include "Ganzzahl.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool istDezimal(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
bool istHex(char16_t c)
{
    return istDezimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<qint32> referenz(const std::u16string &text)
{
    const size_t start = text.find_first_not_of(u' ');
    if (start == std::u16string::npos)
        return std::nullopt;
    std::u16string rest = text.substr(start);
    for (const std::u16string praefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (rest.compare(0, praefix.size(), praefix) != 0)
            continue;
        std::u16string ziffern = rest.substr(praefix.size());
        if (ziffern.empty())
            return std::nullopt;
        for (char16_t c : ziffern)
            if (!istHex(c))
                return std::nullopt;
        const size_t erste = ziffern.find_first_not_of(u'0');
        ziffern = erste == std::u16string::npos ? std::u16string() : ziffern.substr(erste);
        if (ziffern.size() > 8)
            return std::nullopt;
        const std::string schmal(ziffern.begin(), ziffern.end());
        return qint32(uint32_t(schmal.empty() ? 0 : std::strtoul(schmal.c_str(), nullptr, 16)));
    }
    bool negativ = false;
    if (!rest.empty() && (rest[0] == u'+' || rest[0] == u'-')) {
        negativ = rest[0] == u'-';
        rest.erase(0, 1);
    }
    if (rest.empty())
        return std::nullopt;
    for (char16_t c : rest)
        if (!istDezimal(c))
            return std::nullopt;
    const size_t erste = rest.find_first_not_of(u'0');
    std::string ziffern = erste == std::u16string::npos ? "0" : std::string(rest.begin() + long(erste), rest.end());
    const std::string grenze = negativ ? "2147483648" : "2147483647";
    if (ziffern.size() > grenze.size() || (ziffern.size() == grenze.size() && ziffern > grenze))
        return std::nullopt;
    const long long betrag = std::atoll(ziffern.c_str());
    return qint32(negativ ? -betrag : betrag);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Pairs of bytes as UTF-16 units, so any character can appear.
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text += char16_t(data[i] | (data[i + 1] << 8));
    // Mostly plain characters, so the interesting forms are reached.
    if (size % 2)
        for (char16_t &c : text)
            c = char16_t(c & 0x7F);
    // Not fromStdU16String: that would drop a leading byte order mark.
    const QString q(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
    const auto ist = wandleInGanzzahl(q);
    const auto soll = referenz(text);
    if (ist != soll)
        std::abort();
    if (ist && wandleInGanzzahl(bildeNormalform(*ist)) != ist)
        std::abort();
    return 0;
}
