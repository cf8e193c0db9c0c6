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
    {HB_SCRIPT_TAMIL, "Fonts/NotoSansTamilSupplement-Regular.ttf", {}},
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
    {HB_SCRIPT_SYRIAC, "Fonts/NotoSansSyriac-Regular.ttf", {}},
    {HB_SCRIPT_MONGOLIAN, "Fonts/NotoSansMongolian-Regular.ttf", {}},
    {HB_SCRIPT_TIFINAGH, "Fonts/NotoSansTifinagh-Regular.ttf", {}},
    {HB_SCRIPT_TIBETAN, "Fonts/NotoSerifTibetan-Regular.ttf", "Fonts/NotoSerifTibetan-Bold.ttf"},
    // The rest, living and historic, from A to Z.
    SOLITAIRE_NOTO(ADLAM, "Adlam"),
    {HB_SCRIPT_AHOM, "Fonts/NotoSerifAhom-Regular.ttf", {}},
    {HB_SCRIPT_ANATOLIAN_HIEROGLYPHS, "Fonts/NotoSansAnatolianHieroglyphs-Regular.ttf", {}},
    {HB_SCRIPT_AVESTAN, "Fonts/NotoSansAvestan-Regular.ttf", {}},
    SOLITAIRE_NOTO(BALINESE, "Balinese"),
    SOLITAIRE_NOTO(BAMUM, "Bamum"),
    {HB_SCRIPT_BASSA_VAH, "Fonts/NotoSansBassaVah-Regular.ttf", {}},
    {HB_SCRIPT_BATAK, "Fonts/NotoSansBatak-Regular.ttf", {}},
    {HB_SCRIPT_BHAIKSUKI, "Fonts/NotoSansBhaiksuki-Regular.ttf", {}},
    {HB_SCRIPT_BRAHMI, "Fonts/NotoSansBrahmi-Regular.ttf", {}},
    {HB_SCRIPT_BUGINESE, "Fonts/NotoSansBuginese-Regular.ttf", {}},
    {HB_SCRIPT_BUHID, "Fonts/NotoSansBuhid-Regular.ttf", {}},
    {HB_SCRIPT_CARIAN, "Fonts/NotoSansCarian-Regular.ttf", {}},
    {HB_SCRIPT_CAUCASIAN_ALBANIAN, "Fonts/NotoSansCaucasianAlbanian-Regular.ttf", {}},
    {HB_SCRIPT_CHAKMA, "Fonts/NotoSansChakma-Regular.ttf", {}},
    SOLITAIRE_NOTO(CHAM, "Cham"),
    {HB_SCRIPT_COPTIC, "Fonts/NotoSansCoptic-Regular.ttf", {}},
    {HB_SCRIPT_CUNEIFORM, "Fonts/NotoSansCuneiform-Regular.ttf", {}},
    {HB_SCRIPT_CYPRIOT, "Fonts/NotoSansCypriot-Regular.ttf", {}},
    {HB_SCRIPT_DESERET, "Fonts/NotoSansDeseret-Regular.ttf", {}},
    {HB_SCRIPT_DOGRA, "Fonts/NotoSerifDogra-Regular.ttf", {}},
    {HB_SCRIPT_DUPLOYAN, "Fonts/NotoSansDuployan-Regular.ttf", {}},
    {HB_SCRIPT_EGYPTIAN_HIEROGLYPHS, "Fonts/NotoSansEgyptianHieroglyphs-Regular.ttf", {}},
    {HB_SCRIPT_ELBASAN, "Fonts/NotoSansElbasan-Regular.ttf", {}},
    {HB_SCRIPT_ELYMAIC, "Fonts/NotoSansElymaic-Regular.ttf", {}},
    {HB_SCRIPT_GLAGOLITIC, "Fonts/NotoSansGlagolitic-Regular.ttf", {}},
    {HB_SCRIPT_GOTHIC, "Fonts/NotoSansGothic-Regular.ttf", {}},
    {HB_SCRIPT_GRANTHA, "Fonts/NotoSansGrantha-Regular.ttf", {}},
    {HB_SCRIPT_GUNJALA_GONDI, "Fonts/NotoSansGunjalaGondi-Regular.ttf", {}},
    SOLITAIRE_NOTO(HANIFI_ROHINGYA, "HanifiRohingya"),
    {HB_SCRIPT_HANUNOO, "Fonts/NotoSansHanunoo-Regular.ttf", {}},
    {HB_SCRIPT_HATRAN, "Fonts/NotoSansHatran-Regular.ttf", {}},
    {HB_SCRIPT_IMPERIAL_ARAMAIC, "Fonts/NotoSansImperialAramaic-Regular.ttf", {}},
    {HB_SCRIPT_INSCRIPTIONAL_PAHLAVI, "Fonts/NotoSansInscriptionalPahlavi-Regular.ttf", {}},
    {HB_SCRIPT_INSCRIPTIONAL_PARTHIAN, "Fonts/NotoSansInscriptionalParthian-Regular.ttf", {}},
    SOLITAIRE_NOTO(JAVANESE, "Javanese"),
    {HB_SCRIPT_KAITHI, "Fonts/NotoSansKaithi-Regular.ttf", {}},
    SOLITAIRE_NOTO(KAYAH_LI, "KayahLi"),
    {HB_SCRIPT_KHAROSHTHI, "Fonts/NotoSansKharoshthi-Regular.ttf", {}},
    {HB_SCRIPT_KHOJKI, "Fonts/NotoSansKhojki-Regular.ttf", {}},
    {HB_SCRIPT_KHUDAWADI, "Fonts/NotoSansKhudawadi-Regular.ttf", {}},
    {HB_SCRIPT_LEPCHA, "Fonts/NotoSansLepcha-Regular.ttf", {}},
    {HB_SCRIPT_LIMBU, "Fonts/NotoSansLimbu-Regular.ttf", {}},
    {HB_SCRIPT_LINEAR_A, "Fonts/NotoSansLinearA-Regular.ttf", {}},
    {HB_SCRIPT_LINEAR_B, "Fonts/NotoSansLinearB-Regular.ttf", {}},
    SOLITAIRE_NOTO(LISU, "Lisu"),
    {HB_SCRIPT_LYCIAN, "Fonts/NotoSansLycian-Regular.ttf", {}},
    {HB_SCRIPT_LYDIAN, "Fonts/NotoSansLydian-Regular.ttf", {}},
    {HB_SCRIPT_MAHAJANI, "Fonts/NotoSansMahajani-Regular.ttf", {}},
    {HB_SCRIPT_MANDAIC, "Fonts/NotoSansMandaic-Regular.ttf", {}},
    {HB_SCRIPT_MANICHAEAN, "Fonts/NotoSansManichaean-Regular.ttf", {}},
    {HB_SCRIPT_MARCHEN, "Fonts/NotoSansMarchen-Regular.ttf", {}},
    {HB_SCRIPT_MASARAM_GONDI, "Fonts/NotoSansMasaramGondi-Regular.ttf", {}},
    SOLITAIRE_NOTO(MEDEFAIDRIN, "Medefaidrin"),
    SOLITAIRE_NOTO(MEETEI_MAYEK, "MeeteiMayek"),
    {HB_SCRIPT_MENDE_KIKAKUI, "Fonts/NotoSansMendeKikakui-Regular.ttf", {}},
    {HB_SCRIPT_MEROITIC_CURSIVE, "Fonts/NotoSansMeroitic-Regular.ttf", {}},
    {HB_SCRIPT_MEROITIC_HIEROGLYPHS, "Fonts/NotoSansMeroitic-Regular.ttf", {}},
    {HB_SCRIPT_MIAO, "Fonts/NotoSansMiao-Regular.ttf", {}},
    {HB_SCRIPT_MODI, "Fonts/NotoSansModi-Regular.ttf", {}},
    {HB_SCRIPT_MRO, "Fonts/NotoSansMro-Regular.ttf", {}},
    {HB_SCRIPT_MULTANI, "Fonts/NotoSansMultani-Regular.ttf", {}},
    {HB_SCRIPT_NABATAEAN, "Fonts/NotoSansNabataean-Regular.ttf", {}},
    {HB_SCRIPT_NEWA, "Fonts/NotoSansNewa-Regular.ttf", {}},
    {HB_SCRIPT_NEW_TAI_LUE, "Fonts/NotoSansNewTaiLue-Regular.ttf", {}},
    {HB_SCRIPT_NKO, "Fonts/NotoSansNKo-Regular.ttf", {}},
    {HB_SCRIPT_NUSHU, "Fonts/NotoSansNushu-Regular.ttf", {}},
    {HB_SCRIPT_NYIAKENG_PUACHUE_HMONG, "Fonts/NotoSerifNyiakengPuachueHmong-Regular.ttf",
     "Fonts/NotoSerifNyiakengPuachueHmong-Bold.ttf"},
    {HB_SCRIPT_OGHAM, "Fonts/NotoSansOgham-Regular.ttf", {}},
    {HB_SCRIPT_OLD_HUNGARIAN, "Fonts/NotoSansOldHungarian-Regular.ttf", {}},
    {HB_SCRIPT_OLD_ITALIC, "Fonts/NotoSansOldItalic-Regular.ttf", {}},
    {HB_SCRIPT_OLD_NORTH_ARABIAN, "Fonts/NotoSansOldNorthArabian-Regular.ttf", {}},
    {HB_SCRIPT_OLD_PERMIC, "Fonts/NotoSansOldPermic-Regular.ttf", {}},
    {HB_SCRIPT_OLD_PERSIAN, "Fonts/NotoSansOldPersian-Regular.ttf", {}},
    {HB_SCRIPT_OLD_SOGDIAN, "Fonts/NotoSansOldSogdian-Regular.ttf", {}},
    {HB_SCRIPT_OLD_SOUTH_ARABIAN, "Fonts/NotoSansOldSouthArabian-Regular.ttf", {}},
    {HB_SCRIPT_OLD_TURKIC, "Fonts/NotoSansOldTurkic-Regular.ttf", {}},
    SOLITAIRE_NOTO(OL_CHIKI, "OlChiki"),
    {HB_SCRIPT_OSAGE, "Fonts/NotoSansOsage-Regular.ttf", {}},
    {HB_SCRIPT_OSMANYA, "Fonts/NotoSansOsmanya-Regular.ttf", {}},
    {HB_SCRIPT_PAHAWH_HMONG, "Fonts/NotoSansPahawhHmong-Regular.ttf", {}},
    {HB_SCRIPT_PALMYRENE, "Fonts/NotoSansPalmyrene-Regular.ttf", {}},
    {HB_SCRIPT_PAU_CIN_HAU, "Fonts/NotoSansPauCinHau-Regular.ttf", {}},
    {HB_SCRIPT_PHAGS_PA, "Fonts/NotoSansPhagsPa-Regular.ttf", {}},
    {HB_SCRIPT_PHOENICIAN, "Fonts/NotoSansPhoenician-Regular.ttf", {}},
    {HB_SCRIPT_PSALTER_PAHLAVI, "Fonts/NotoSansPsalterPahlavi-Regular.ttf", {}},
    {HB_SCRIPT_REJANG, "Fonts/NotoSansRejang-Regular.ttf", {}},
    {HB_SCRIPT_RUNIC, "Fonts/NotoSansRunic-Regular.ttf", {}},
    {HB_SCRIPT_SAMARITAN, "Fonts/NotoSansSamaritan-Regular.ttf", {}},
    {HB_SCRIPT_SAURASHTRA, "Fonts/NotoSansSaurashtra-Regular.ttf", {}},
    {HB_SCRIPT_SHARADA, "Fonts/NotoSansSharada-Regular.ttf", {}},
    {HB_SCRIPT_SHAVIAN, "Fonts/NotoSansShavian-Regular.ttf", {}},
    {HB_SCRIPT_SIDDHAM, "Fonts/NotoSansSiddham-Regular.ttf", {}},
    {HB_SCRIPT_SIGNWRITING, "Fonts/NotoSansSignWriting-Regular.ttf", {}},
    {HB_SCRIPT_SOGDIAN, "Fonts/NotoSansSogdian-Regular.ttf", {}},
    SOLITAIRE_NOTO(SORA_SOMPENG, "SoraSompeng"),
    {HB_SCRIPT_SOYOMBO, "Fonts/NotoSansSoyombo-Regular.ttf", {}},
    SOLITAIRE_NOTO(SUNDANESE, "Sundanese"),
    {HB_SCRIPT_SYLOTI_NAGRI, "Fonts/NotoSansSylotiNagri-Regular.ttf", {}},
    {HB_SCRIPT_TAGALOG, "Fonts/NotoSansTagalog-Regular.ttf", {}},
    {HB_SCRIPT_TAGBANWA, "Fonts/NotoSansTagbanwa-Regular.ttf", {}},
    {HB_SCRIPT_TAI_LE, "Fonts/NotoSansTaiLe-Regular.ttf", {}},
    SOLITAIRE_NOTO(TAI_THAM, "TaiTham"),
    {HB_SCRIPT_TAI_VIET, "Fonts/NotoSansTaiViet-Regular.ttf", {}},
    {HB_SCRIPT_TAKRI, "Fonts/NotoSansTakri-Regular.ttf", {}},
    {HB_SCRIPT_TANGUT, "Fonts/NotoSerifTangut-Regular.ttf", {}},
    {HB_SCRIPT_TIRHUTA, "Fonts/NotoSansTirhuta-Regular.ttf", {}},
    {HB_SCRIPT_UGARITIC, "Fonts/NotoSansUgaritic-Regular.ttf", {}},
    {HB_SCRIPT_VAI, "Fonts/NotoSansVai-Regular.ttf", {}},
    {HB_SCRIPT_WANCHO, "Fonts/NotoSansWancho-Regular.ttf", {}},
    {HB_SCRIPT_WARANG_CITI, "Fonts/NotoSansWarangCiti-Regular.ttf", {}},
    {HB_SCRIPT_YEZIDI, "Fonts/NotoSerifYezidi-Regular.ttf", "Fonts/NotoSerifYezidi-Bold.ttf"},
    {HB_SCRIPT_YI, "Fonts/NotoSansYi-Regular.ttf", {}},
    {HB_SCRIPT_ZANABAZAR_SQUARE, "Fonts/NotoSansZanabazarSquare-Regular.ttf", {}},
    {HB_SCRIPT_HAN, kHan, {}},
    {HB_SCRIPT_HIRAGANA, kHan, {}},
    {HB_SCRIPT_KATAKANA, kHan, {}},
    {HB_SCRIPT_HANGUL, kHan, {}},
    {HB_SCRIPT_BOPOMOFO, kHan, {}},
    {HB_SCRIPT_COMMON, kEmoji, {}},
    SOLITAIRE_NOTO(COMMON, "Symbols"),
    {HB_SCRIPT_COMMON, "Fonts/NotoSansSymbols2-Regular.ttf", {}},
    {HB_SCRIPT_COMMON, "Fonts/NotoSansMath-Regular.ttf", {}},
    {HB_SCRIPT_COMMON, "Fonts/NotoSansIndicSiyaqNumbers-Regular.ttf", {}},
    {HB_SCRIPT_COMMON, "Fonts/NotoSansMayanNumerals-Regular.ttf", {}},
};
#undef SOLITAIRE_NOTO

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
