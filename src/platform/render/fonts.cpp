#include "platform/render/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fribidi.h>
#include <hb.h>

#include "engine/log.h"
#include "engine/utf8.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {
namespace {

/// Inter's weights.
constexpr std::string_view kWeights[] = {"Fonts/Inter-Medium.otf", "Fonts/Inter-SemiBold.otf", "Fonts/Inter-Bold.otf",
                                         "Fonts/Inter-ExtraBold.otf"};

/// A font for the characters of a script that Inter lacks. Those of the common script, emoji and symbols, are looked
/// for in every script's text, in this order.
struct FallbackFont {
    hb_script_t script;
    std::string_view regular;
    /// For the weights from semibold up, where the family has one.
    std::string_view bold;
};

constexpr std::string_view kEmoji = "Fonts/NotoColorEmoji.ttf";
/// The emoji's bitmaps are drawn at this many pixels to the em.
constexpr float kEmojiEm = 109;
constexpr std::string_view kHan = "Fonts/wqy-microhei.ttc";

#define SOLITAIRE_NOTO(script, family) \
    { HB_SCRIPT_##script, "Fonts/NotoSans" family "-Regular.ttf", "Fonts/NotoSans" family "-Bold.ttf" }
#define SOLITAIRE_NOTO_REGULAR(script, family)                         \
    {                                                                  \
        HB_SCRIPT_##script, "Fonts/NotoSans" family "-Regular.ttf", {} \
    }
constexpr FallbackFont kFallbacks[] = {
    // The letters that Inter lacks in its own scripts.
    SOLITAIRE_NOTO(LATIN, ""),
    SOLITAIRE_NOTO(GREEK, ""),
    SOLITAIRE_NOTO(CYRILLIC, ""),
    SOLITAIRE_NOTO(ARABIC, "Arabic"),
    SOLITAIRE_NOTO(HEBREW, "Hebrew"),
    SOLITAIRE_NOTO(DEVANAGARI, "Devanagari"),
    SOLITAIRE_NOTO(BENGALI, "Bengali"),
    SOLITAIRE_NOTO(GURMUKHI, "Gurmukhi"),
    SOLITAIRE_NOTO(GUJARATI, "Gujarati"),
    SOLITAIRE_NOTO(ORIYA, "Oriya"),
    SOLITAIRE_NOTO(TAMIL, "Tamil"),
    SOLITAIRE_NOTO_REGULAR(TAMIL, "TamilSupplement"),
    SOLITAIRE_NOTO(TELUGU, "Telugu"),
    SOLITAIRE_NOTO(KANNADA, "Kannada"),
    SOLITAIRE_NOTO(MALAYALAM, "Malayalam"),
    SOLITAIRE_NOTO(SINHALA, "Sinhala"),
    SOLITAIRE_NOTO(THAI, "Thai"),
    SOLITAIRE_NOTO(LAO, "Lao"),
    SOLITAIRE_NOTO(MYANMAR, "Myanmar"),
    SOLITAIRE_NOTO(KHMER, "Khmer"),
    SOLITAIRE_NOTO(GEORGIAN, "Georgian"),
    SOLITAIRE_NOTO(ARMENIAN, "Armenian"),
    SOLITAIRE_NOTO(ETHIOPIC, "Ethiopic"),
    SOLITAIRE_NOTO(THAANA, "Thaana"),
    SOLITAIRE_NOTO(CHEROKEE, "Cherokee"),
    SOLITAIRE_NOTO(CANADIAN_SYLLABICS, "CanadianAboriginal"),
    SOLITAIRE_NOTO_REGULAR(SYRIAC, "Syriac"),
    SOLITAIRE_NOTO_REGULAR(MONGOLIAN, "Mongolian"),
    SOLITAIRE_NOTO_REGULAR(TIFINAGH, "Tifinagh"),
    {HB_SCRIPT_TIBETAN, "Fonts/NotoSerifTibetan-Regular.ttf", "Fonts/NotoSerifTibetan-Bold.ttf"},
    // The rest, living and historic, from A to Z.
    SOLITAIRE_NOTO(ADLAM, "Adlam"),
    {HB_SCRIPT_AHOM, "Fonts/NotoSerifAhom-Regular.ttf", {}},
    SOLITAIRE_NOTO_REGULAR(ANATOLIAN_HIEROGLYPHS, "AnatolianHieroglyphs"),
    SOLITAIRE_NOTO_REGULAR(AVESTAN, "Avestan"),
    SOLITAIRE_NOTO(BALINESE, "Balinese"),
    SOLITAIRE_NOTO(BAMUM, "Bamum"),
    SOLITAIRE_NOTO_REGULAR(BASSA_VAH, "BassaVah"),
    SOLITAIRE_NOTO_REGULAR(BATAK, "Batak"),
    SOLITAIRE_NOTO_REGULAR(BHAIKSUKI, "Bhaiksuki"),
    SOLITAIRE_NOTO_REGULAR(BRAHMI, "Brahmi"),
    SOLITAIRE_NOTO_REGULAR(BUGINESE, "Buginese"),
    SOLITAIRE_NOTO_REGULAR(BUHID, "Buhid"),
    SOLITAIRE_NOTO_REGULAR(CARIAN, "Carian"),
    SOLITAIRE_NOTO_REGULAR(CAUCASIAN_ALBANIAN, "CaucasianAlbanian"),
    SOLITAIRE_NOTO_REGULAR(CHAKMA, "Chakma"),
    SOLITAIRE_NOTO(CHAM, "Cham"),
    SOLITAIRE_NOTO_REGULAR(COPTIC, "Coptic"),
    SOLITAIRE_NOTO_REGULAR(CUNEIFORM, "Cuneiform"),
    SOLITAIRE_NOTO_REGULAR(CYPRIOT, "Cypriot"),
    SOLITAIRE_NOTO_REGULAR(DESERET, "Deseret"),
    {HB_SCRIPT_DOGRA, "Fonts/NotoSerifDogra-Regular.ttf", {}},
    SOLITAIRE_NOTO_REGULAR(DUPLOYAN, "Duployan"),
    SOLITAIRE_NOTO_REGULAR(EGYPTIAN_HIEROGLYPHS, "EgyptianHieroglyphs"),
    SOLITAIRE_NOTO_REGULAR(ELBASAN, "Elbasan"),
    SOLITAIRE_NOTO_REGULAR(ELYMAIC, "Elymaic"),
    SOLITAIRE_NOTO_REGULAR(GLAGOLITIC, "Glagolitic"),
    SOLITAIRE_NOTO_REGULAR(GOTHIC, "Gothic"),
    SOLITAIRE_NOTO_REGULAR(GRANTHA, "Grantha"),
    SOLITAIRE_NOTO_REGULAR(GUNJALA_GONDI, "GunjalaGondi"),
    SOLITAIRE_NOTO(HANIFI_ROHINGYA, "HanifiRohingya"),
    SOLITAIRE_NOTO_REGULAR(HANUNOO, "Hanunoo"),
    SOLITAIRE_NOTO_REGULAR(HATRAN, "Hatran"),
    SOLITAIRE_NOTO_REGULAR(IMPERIAL_ARAMAIC, "ImperialAramaic"),
    SOLITAIRE_NOTO_REGULAR(INSCRIPTIONAL_PAHLAVI, "InscriptionalPahlavi"),
    SOLITAIRE_NOTO_REGULAR(INSCRIPTIONAL_PARTHIAN, "InscriptionalParthian"),
    SOLITAIRE_NOTO(JAVANESE, "Javanese"),
    SOLITAIRE_NOTO_REGULAR(KAITHI, "Kaithi"),
    SOLITAIRE_NOTO(KAYAH_LI, "KayahLi"),
    SOLITAIRE_NOTO_REGULAR(KHAROSHTHI, "Kharoshthi"),
    SOLITAIRE_NOTO_REGULAR(KHOJKI, "Khojki"),
    SOLITAIRE_NOTO_REGULAR(KHUDAWADI, "Khudawadi"),
    SOLITAIRE_NOTO_REGULAR(LEPCHA, "Lepcha"),
    SOLITAIRE_NOTO_REGULAR(LIMBU, "Limbu"),
    SOLITAIRE_NOTO_REGULAR(LINEAR_A, "LinearA"),
    SOLITAIRE_NOTO_REGULAR(LINEAR_B, "LinearB"),
    SOLITAIRE_NOTO(LISU, "Lisu"),
    SOLITAIRE_NOTO_REGULAR(LYCIAN, "Lycian"),
    SOLITAIRE_NOTO_REGULAR(LYDIAN, "Lydian"),
    SOLITAIRE_NOTO_REGULAR(MAHAJANI, "Mahajani"),
    SOLITAIRE_NOTO_REGULAR(MANDAIC, "Mandaic"),
    SOLITAIRE_NOTO_REGULAR(MANICHAEAN, "Manichaean"),
    SOLITAIRE_NOTO_REGULAR(MARCHEN, "Marchen"),
    SOLITAIRE_NOTO_REGULAR(MASARAM_GONDI, "MasaramGondi"),
    SOLITAIRE_NOTO(MEDEFAIDRIN, "Medefaidrin"),
    SOLITAIRE_NOTO(MEETEI_MAYEK, "MeeteiMayek"),
    SOLITAIRE_NOTO_REGULAR(MENDE_KIKAKUI, "MendeKikakui"),
    SOLITAIRE_NOTO_REGULAR(MEROITIC_CURSIVE, "Meroitic"),
    SOLITAIRE_NOTO_REGULAR(MEROITIC_HIEROGLYPHS, "Meroitic"),
    SOLITAIRE_NOTO_REGULAR(MIAO, "Miao"),
    SOLITAIRE_NOTO_REGULAR(MODI, "Modi"),
    SOLITAIRE_NOTO_REGULAR(MRO, "Mro"),
    SOLITAIRE_NOTO_REGULAR(MULTANI, "Multani"),
    SOLITAIRE_NOTO_REGULAR(NABATAEAN, "Nabataean"),
    SOLITAIRE_NOTO_REGULAR(NEWA, "Newa"),
    SOLITAIRE_NOTO_REGULAR(NEW_TAI_LUE, "NewTaiLue"),
    SOLITAIRE_NOTO_REGULAR(NKO, "NKo"),
    SOLITAIRE_NOTO_REGULAR(NUSHU, "Nushu"),
    {HB_SCRIPT_NYIAKENG_PUACHUE_HMONG, "Fonts/NotoSerifNyiakengPuachueHmong-Regular.ttf",
     "Fonts/NotoSerifNyiakengPuachueHmong-Bold.ttf"},
    SOLITAIRE_NOTO_REGULAR(OGHAM, "Ogham"),
    SOLITAIRE_NOTO_REGULAR(OLD_HUNGARIAN, "OldHungarian"),
    SOLITAIRE_NOTO_REGULAR(OLD_ITALIC, "OldItalic"),
    SOLITAIRE_NOTO_REGULAR(OLD_NORTH_ARABIAN, "OldNorthArabian"),
    SOLITAIRE_NOTO_REGULAR(OLD_PERMIC, "OldPermic"),
    SOLITAIRE_NOTO_REGULAR(OLD_PERSIAN, "OldPersian"),
    SOLITAIRE_NOTO_REGULAR(OLD_SOGDIAN, "OldSogdian"),
    SOLITAIRE_NOTO_REGULAR(OLD_SOUTH_ARABIAN, "OldSouthArabian"),
    SOLITAIRE_NOTO_REGULAR(OLD_TURKIC, "OldTurkic"),
    SOLITAIRE_NOTO(OL_CHIKI, "OlChiki"),
    SOLITAIRE_NOTO_REGULAR(OSAGE, "Osage"),
    SOLITAIRE_NOTO_REGULAR(OSMANYA, "Osmanya"),
    SOLITAIRE_NOTO_REGULAR(PAHAWH_HMONG, "PahawhHmong"),
    SOLITAIRE_NOTO_REGULAR(PALMYRENE, "Palmyrene"),
    SOLITAIRE_NOTO_REGULAR(PAU_CIN_HAU, "PauCinHau"),
    SOLITAIRE_NOTO_REGULAR(PHAGS_PA, "PhagsPa"),
    SOLITAIRE_NOTO_REGULAR(PHOENICIAN, "Phoenician"),
    SOLITAIRE_NOTO_REGULAR(PSALTER_PAHLAVI, "PsalterPahlavi"),
    SOLITAIRE_NOTO_REGULAR(REJANG, "Rejang"),
    SOLITAIRE_NOTO_REGULAR(RUNIC, "Runic"),
    SOLITAIRE_NOTO_REGULAR(SAMARITAN, "Samaritan"),
    SOLITAIRE_NOTO_REGULAR(SAURASHTRA, "Saurashtra"),
    SOLITAIRE_NOTO_REGULAR(SHARADA, "Sharada"),
    SOLITAIRE_NOTO_REGULAR(SHAVIAN, "Shavian"),
    SOLITAIRE_NOTO_REGULAR(SIDDHAM, "Siddham"),
    SOLITAIRE_NOTO_REGULAR(SIGNWRITING, "SignWriting"),
    SOLITAIRE_NOTO_REGULAR(SOGDIAN, "Sogdian"),
    SOLITAIRE_NOTO(SORA_SOMPENG, "SoraSompeng"),
    SOLITAIRE_NOTO_REGULAR(SOYOMBO, "Soyombo"),
    SOLITAIRE_NOTO(SUNDANESE, "Sundanese"),
    SOLITAIRE_NOTO_REGULAR(SYLOTI_NAGRI, "SylotiNagri"),
    SOLITAIRE_NOTO_REGULAR(TAGALOG, "Tagalog"),
    SOLITAIRE_NOTO_REGULAR(TAGBANWA, "Tagbanwa"),
    SOLITAIRE_NOTO_REGULAR(TAI_LE, "TaiLe"),
    SOLITAIRE_NOTO(TAI_THAM, "TaiTham"),
    SOLITAIRE_NOTO_REGULAR(TAI_VIET, "TaiViet"),
    SOLITAIRE_NOTO_REGULAR(TAKRI, "Takri"),
    {HB_SCRIPT_TANGUT, "Fonts/NotoSerifTangut-Regular.ttf", {}},
    SOLITAIRE_NOTO_REGULAR(TIRHUTA, "Tirhuta"),
    SOLITAIRE_NOTO_REGULAR(UGARITIC, "Ugaritic"),
    SOLITAIRE_NOTO_REGULAR(VAI, "Vai"),
    SOLITAIRE_NOTO_REGULAR(WANCHO, "Wancho"),
    SOLITAIRE_NOTO_REGULAR(WARANG_CITI, "WarangCiti"),
    {HB_SCRIPT_YEZIDI, "Fonts/NotoSerifYezidi-Regular.ttf", "Fonts/NotoSerifYezidi-Bold.ttf"},
    SOLITAIRE_NOTO_REGULAR(YI, "Yi"),
    SOLITAIRE_NOTO_REGULAR(ZANABAZAR_SQUARE, "ZanabazarSquare"),
    {HB_SCRIPT_HAN, kHan, {}},
    {HB_SCRIPT_HIRAGANA, kHan, {}},
    {HB_SCRIPT_KATAKANA, kHan, {}},
    {HB_SCRIPT_HANGUL, kHan, {}},
    {HB_SCRIPT_BOPOMOFO, kHan, {}},
    {HB_SCRIPT_COMMON, kEmoji, {}},
    SOLITAIRE_NOTO(COMMON, "Symbols"),
    SOLITAIRE_NOTO_REGULAR(COMMON, "Symbols2"),
    SOLITAIRE_NOTO_REGULAR(COMMON, "Math"),
    SOLITAIRE_NOTO_REGULAR(COMMON, "IndicSiyaqNumbers"),
    SOLITAIRE_NOTO_REGULAR(COMMON, "MayanNumerals"),
};
#undef SOLITAIRE_NOTO
#undef SOLITAIRE_NOTO_REGULAR

/// Inter's, in ems.
constexpr float kCapitalHeight = 2048.f / 2816;
/// So large that rounding to its pixels does not show in a measurement.
constexpr float kMeasuringEm = 512;
/// SDL_ttf takes whole points only. At this many, each dot per inch is an eighth of a pixel.
constexpr int kPoints = 9;
constexpr float kDpiPerPixel = 72.f / kPoints;
/// Lines are drawn this much too wide and then squeezed, which places letters to a fraction of a pixel while their
/// heights stay fitted to the grid.
constexpr int kOversampling = 4;
constexpr int kMaxLinePixels = 8000;
/// Lines measured and kept for each weight, before the lot is forgotten.
constexpr std::size_t kKeptWidths = 4096;

/// Sets the face to shape as the run wants; the face is shared by every run that it sets.
TTF_Font* Shaping(const auto& run) {
    TTF_SetFontDirection(run.face, run.direction);
    TTF_SetFontScriptName(run.face, run.script.data());
    return run.face;
}

int WidthOf(const auto& run, std::string_view text) {
    int width = 0;
    TTF_SizeUTF8(Shaping(run), std::string(text).c_str(), &width, nullptr);
    return static_cast<int>(std::lround(static_cast<float>(width) * run.stretch.x));
}

float AscentOf(const auto& run) {
    return static_cast<float>(TTF_FontAscent(run.face)) * run.stretch.y;
}

float HeightOf(const auto& run) {
    return static_cast<float>(TTF_FontHeight(run.face)) * run.stretch.y;
}

/// `top` is where the face's own top goes in the line. Where two pieces overlap, the more opaque pixel wins.
void Impress(const auto& run, std::string_view text, int left, int top, Bitmap& line) {
    const Surface ink(TTF_RenderUTF8_Blended(Shaping(run), std::string(text).c_str(), {255, 255, 255, 255}));
    if (!ink) return;
    // A font of bitmaps is drawn at its own size, and then stretched to the line's.
    std::optional<Bitmap> stretched;
    if (run.stretch != Vec2(1)) {
        Bitmap drawn({ink->w, ink->h});
        for (int y = 0; y < ink->h; ++y) std::copy_n(RowOf(*ink, y), ink->w, drawn.Row(y));
        stretched = drawn.Resampled(glm::max(Snap(Vec2(drawn.Size()) * run.stretch), 1));
    }
    const Pixels size = stretched ? stretched->Size() : Pixels(ink->w, ink->h);
    for (int y = std::max(0, -top); y < std::min(size.y, line.Size().y - top); ++y) {
        const Bitmap::Pixel* row = stretched ? stretched->Row(y) : RowOf(*ink, y);
        for (int x = std::max(0, -left); x < std::min(size.x, line.Size().x - left); ++x) {
            Bitmap::Pixel& pixel = line.Row(top + y)[left + x];
            if (row[x].a > pixel.a) pixel = row[x];
        }
    }
}

/// Of a character of valid text.
char32_t CodeOf(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead;
    char32_t code = lead & (0xFFU >> (character.size() + 1));
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

bool IsReal(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

/// Where a line's characters go, left to right, as the bidirectional algorithm orders them: each character's level,
/// odd where it is read right to left, and the logical index of each visual place. The paragraph's direction is that
/// of its first strong character.
struct Ordering {
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiStrIndex> visual;
};

Ordering OrderOf(const std::vector<FriBidiChar>& codes) {
    const auto length = static_cast<FriBidiStrIndex>(codes.size());
    Ordering order{std::vector<FriBidiLevel>(codes.size(), 0), std::vector<FriBidiStrIndex>(codes.size())};
    for (FriBidiStrIndex i = 0; i < length; ++i) order.visual[i] = i;
    std::vector<FriBidiCharType> types(codes.size());
    fribidi_get_bidi_types(codes.data(), length, types.data());
    const auto turns = [](FriBidiCharType type) {
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_ARABIC(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
    };
    // Text that nothing can turn around is left as it is.
    if (std::ranges::none_of(types, turns)) return order;
    std::vector<FriBidiBracketType> brackets(codes.size());
    fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, order.levels.data()) ==
            0 ||
        fribidi_reorder_line(0, types.data(), length, 0, direction, order.levels.data(), nullptr,
                             order.visual.data()) == 0) {
        std::ranges::fill(order.levels, 0);
        for (FriBidiStrIndex i = 0; i < length; ++i) order.visual[i] = i;
    }
    return order;
}

}  // namespace

Fonts::~Fonts() {
    for (auto& [file, face] : _faces) {
        face.font.reset();
        if (face.tried) TTF_Quit();
    }
}

float Fonts::Measure(std::string_view line, const Font& font) {
    if (line.empty()) return 0;
    auto& measured = _measured[static_cast<int>(font.weight)];
    auto known = measured.find(std::string(line));
    if (known == measured.end()) {
        if (measured.size() >= kKeptWidths) measured.clear();
        Measured sum{0, 0};
        for (const Run& run : Runs(line, font.weight, Vec2(kMeasuringEm))) {
            sum.width += WidthOf(run, run.text);
            for (std::size_t i = 0; i < run.text.size(); i = run.spaced ? Utf8::Next(run.text, i) : run.text.size()) {
                ++sum.pieces;
            }
        }
        known = measured.emplace(line, sum).first;
    }
    return known->second.width * font.size / kMeasuringEm + known->second.pieces * font.tracking;
}

std::optional<Fonts::Line> Fonts::Rasterise(std::string_view line, const Font& font, float scale) {
    const float em = font.size * scale;
    const Vec2 wideEm{em * kOversampling, em};
    const Face* face = Sized(kWeights[static_cast<int>(font.weight)], wideEm);
    if (!face) return std::nullopt;
    const std::vector<Run> runs = Runs(line, font.weight, wideEm);

    // SDL_ttf knows no tracking, so a tracked line is set a piece at a time, each ending where it would in the line.
    struct Piece {
        std::string_view text;
        const Run* run;
        int left;
    };
    std::vector<Piece> pieces;
    int right = 0, runStart = 0;
    // The line is as tall as the weight's face, and more where another reaches above or below it.
    const auto ascent = static_cast<float>(TTF_FontAscent(face->font.get()));
    float above = 0, below = 0;
    for (const Run& run : runs) {
        for (std::size_t begin = 0, end = 0; begin < run.text.size(); begin = end) {
            end = font.tracking != 0 && run.spaced ? Utf8::Next(run.text, begin) : run.text.size();
            const std::string_view piece = run.text.substr(begin, end - begin);
            right = runStart + WidthOf(run, run.text.substr(0, end)) +
                    std::lround(pieces.size() * font.tracking * scale * kOversampling);
            pieces.push_back({piece, &run, pieces.empty() ? 0 : right - WidthOf(run, piece)});
        }
        runStart += WidthOf(run, run.text);
        above = std::max(above, AscentOf(run) - ascent);
        below = std::max(below, HeightOf(run) - AscentOf(run) + ascent);
    }
    const auto top = static_cast<int>(std::ceil(above));
    const Pixels size(std::clamp(right / kOversampling + 1, 1, kMaxLinePixels),
                      top + static_cast<int>(std::ceil(below)) + 1);
    Bitmap wide(size * Pixels(kOversampling, 1));
    for (const Piece& piece : pieces) {
        // Faces meet at the baseline.
        Impress(*piece.run, piece.text, piece.left, top + static_cast<int>(std::lround(ascent - AscentOf(*piece.run))),
                wide);
    }
    return Line{wide.Resampled(size), static_cast<float>(top) + ascent - std::round(em * kCapitalHeight) / 2};
}

std::vector<Fonts::Run> Fonts::Runs(std::string_view line, FontWeight weight, Vec2 em) {
    Face* primary = Sized(kWeights[static_cast<int>(weight)], em);
    if (!primary) return {};
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    if (std::ranges::all_of(line, isAscii)) return {{line, primary->font.get()}};

    struct Character {
        std::size_t begin;
        hb_script_t script;
        Face* face;
    };
    std::vector<Character> characters;
    std::vector<FriBidiChar> codes;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end) {
        end = Utf8::Next(line, begin);
        const char32_t code = CodeOf(line.substr(begin, end - begin));
        const hb_script_t script = hb_unicode_script(unicode, code);
        Face* previous = characters.empty() ? nullptr : characters.back().face;
        Face* face = primary;
        if (script == HB_SCRIPT_INHERITED && previous) {
            // Marks, joiners and variation selectors go with what they change.
            face = previous;
        } else if (!TTF_GlyphIsProvided32(primary->font.get(), code)) {
            // A character of no script of its own stays with the fallback before it, if that has it.
            const bool stays =
                !IsReal(script) && previous && previous != primary && TTF_GlyphIsProvided32(previous->font.get(), code);
            face = stays ? previous : Fallback(code, script, weight >= FontWeight::SemiBold, em);
            // Without any, the weight's box stands in.
            if (!face) face = primary;
        }
        characters.push_back({begin, script, face});
        codes.push_back(code);
    }

    const Ordering order = OrderOf(codes);
    std::vector<Run> runs;
    std::vector<std::size_t> starts, runOf(characters.size());
    hb_script_t runScript = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        const bool sameScript = !IsReal(character.script) || !IsReal(runScript) || character.script == runScript;
        if (i == 0 || character.face != characters[i - 1].face || order.levels[i] != order.levels[i - 1] ||
            !sameScript) {
            Run run{{}, character.face->font.get()};
            if (character.face->bitmapEm > 0) run.stretch = em / character.face->bitmapEm;
            run.direction = order.levels[i] % 2 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR;
            run.spaced = character.face == primary && run.direction == TTF_DIRECTION_LTR;
            runs.push_back(run);
            starts.push_back(character.begin);
            runScript = HB_SCRIPT_COMMON;
        }
        if (IsReal(character.script)) runScript = character.script;
        hb_tag_to_string(hb_script_to_iso15924_tag(runScript), runs.back().script.data());
        runOf[i] = runs.size() - 1;
    }
    starts.push_back(line.size());
    for (std::size_t i = 0; i < runs.size(); ++i) runs[i].text = line.substr(starts[i], starts[i + 1] - starts[i]);

    // Each run keeps one level, so it stays whole in the visual order.
    std::vector<Run> ordered;
    std::vector<char> placed(runs.size(), 0);
    for (const FriBidiStrIndex logical : order.visual) {
        const std::size_t run = runOf[logical];
        if (std::exchange(placed[run], 1) == 0) ordered.push_back(runs[run]);
    }
    return ordered;
}

Fonts::Face* Fonts::Fallback(char32_t code, int script, bool bold, Vec2 em) {
    for (const hb_script_t wanted : {static_cast<hb_script_t>(script), HB_SCRIPT_COMMON}) {
        for (const FallbackFont& font : kFallbacks) {
            if (font.script != wanted) continue;
            Face* face = Sized(bold && !font.bold.empty() ? font.bold : font.regular, em);
            if (face && TTF_GlyphIsProvided32(face->font.get(), code)) return face;
        }
        if (wanted == HB_SCRIPT_COMMON) break;
    }
    return nullptr;
}

Fonts::Face* Fonts::Sized(std::string_view file, Vec2 em) {
    Face& face = _faces[file];
    if (!std::exchange(face.tried, true)) {
        TTF_Init();
        face.font.reset(TTF_OpenFont(_assets.Locate(file).c_str(), kPoints));
        if (face.font) {
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT);
            if (file == kEmoji) face.bitmapEm = kEmojiEm;
        } else {
            Log::Error("The font {} cannot be used: {}", file, SDL_GetError());
        }
    }
    if (!face.font) return nullptr;
    if (face.bitmapEm == 0 && std::exchange(face.em, em) != em) {
        const Pixels dpi = glm::max(Snap(em * kDpiPerPixel), kPoints);
        TTF_SetFontSizeDPI(face.font.get(), kPoints, dpi.x, dpi.y);
    }
    return &face;
}

}  // namespace Solitaire::Platform
