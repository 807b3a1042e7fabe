// The bundled sample character: its moc3 passes the core and moves as designed, every JSON file
// parses in the SDK reader's dialect with header counts that match the content and names only
// objects the model has, the atlas PNG decodes back to the painted pixels, and the folder the
// build generated is exactly what the library makes.
#include "modelkit/sample.h"

#include "vtrCore.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace modelkit
{
namespace
{

// ---- Shared fixtures ------------------------------------------------------------------------

std::vector<std::string>& messages()
{
    // A function-local static, because the log callback gets nothing but the message text and
    // needs a place it can reach by itself. It outlives each test, so SetUp has to clear it.
    static std::vector<std::string> m;
    return m;
}

void collect(const char* message)
{
    // Stores a copy of the text in the vector, so the entry stays readable after the callback has
    // returned.
    messages().emplace_back(message);
}

std::string joined()
{
    std::string s;
    for (const std::string& m : messages())
        s += m;
    return s;
}

// The whole folder paints the atlas; most tests need only the JSON files.
const std::vector<SampleFile>& files()
{
    // Built on the first call and kept for the rest of the run, so the references handed out stay
    // valid across tests.
    static const std::vector<SampleFile> f = sampleModelFiles();
    return f;
}

const std::vector<SampleFile>& jsonFiles()
{
    static const std::vector<SampleFile> f = sampleJsonFiles();
    return f;
}

const RgbaImage& painted()
{
    // Painting happens once per process; the atlas tests share this image and must treat it as
    // read-only.
    static const RgbaImage image = sampleTexture();
    return image;
}

const SampleFile& jsonFile(const std::string& path)
{
    // A linear search over the cached list. The reference returned points into that cache, so it
    // does not dangle after the call.
    for (const SampleFile& f : jsonFiles())
    {
        if (f.path == path)
            return f;
    }
    // Throwing with the path in the text makes a misspelt or dropped file fail the calling test by
    // name, where a default object would show up later as odd mismatches.
    throw std::out_of_range("no sample JSON file " + path);
}

// A revived, initialised instance of the sample character.
class SampleModel : public testing::Test
{
protected:
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body but still runs
    // TearDown, so the log function is put back in either case.
    void SetUp() override
    {
        previous_ = vtrGetLogFunction();
        // Installed before the first core call below, so whatever the core logs while checking,
        // reviving and initialising ends up in messages().
        vtrSetLogFunction(&collect);
        messages().clear();
        desc_ = sampleCharacter();
        // Version 6 is needed because the tests below read the model's offscreen. The image is
        // kept in a member, since the following calls work on these same bytes.
        image_ = AlignedBuffer(writeMoc3(desc_, WriteOptions{6, false, 64}));
        // The check runs before the revive, so a badly written image is reported together with the
        // core's own log text in joined().
        ASSERT_EQ(vtrHasMocConsistency(image_.data(), static_cast<uint32_t>(image_.size())), 1) << joined();
        moc_ = vtrReviveMocInPlace(image_.data(), static_cast<uint32_t>(image_.size()));
        ASSERT_NE(moc_, nullptr) << joined();
        // The core tells how much memory an instance of this moc needs, so the size can be asked
        // for only once the revive has succeeded.
        const uint32_t size = vtrGetSizeofModel(moc_);
        block_ = AlignedBuffer(std::vector<uint8_t>(size, 0));
        model_ = vtrInitializeModelInPlace(moc_, block_.data(), size);
        ASSERT_NE(model_, nullptr) << joined();
    }
    void TearDown() override { vtrSetLogFunction(previous_); }

    // Ids are compared as text, so the tests do not depend on the order in which the character
    // lists its parameters. The result is -1 for an unknown id; check it before using it as an
    // index, as the tests do with ASSERT_GE.
    int parameter(const std::string& id) const
    {
        for (int i = 0; i < vtrGetParameterCount(model_); ++i)
        {
            if (id == vtrGetParameterIds(model_)[i])
                return i;
        }
        return -1;
    }
    int drawable(const std::string& id) const
    {
        for (int i = 0; i < vtrGetDrawableCount(model_); ++i)
        {
            if (id == vtrGetDrawableIds(model_)[i])
                return i;
        }
        return -1;
    }
    int part(const std::string& id) const
    {
        for (int i = 0; i < vtrGetPartCount(model_); ++i)
        {
            if (id == vtrGetPartIds(model_)[i])
                return i;
        }
        return -1;
    }
    // Returns a copy, not the core's array, so a rest pose taken now can still be compared after
    // vtrUpdateModel has moved the vertices.
    std::vector<vtrVector2> positions(int d) const
    {
        const vtrVector2* p = vtrGetDrawableVertexPositions(model_)[d];
        return {p, p + vtrGetDrawableVertexCounts(model_)[d]};
    }
    // Writes the parameter values but does not call vtrUpdateModel, so the vertices keep the old
    // pose until the caller updates. Part opacities are left as they are.
    void resetParameters()
    {
        for (int i = 0; i < vtrGetParameterCount(model_); ++i)
        {
            vtrGetParameterValues(model_)[i] = vtrGetParameterDefaultValues(model_)[i];
        }
    }

    ModelDesc desc_;
    // image_ holds the moc and block_ the instance, both built in place. moc_ and model_ point
    // into this memory, so neither buffer may be reassigned or resized while they are in use.
    AlignedBuffer image_, block_;
    vtrMoc* moc_ = nullptr;
    vtrModel* model_ = nullptr;

private:
    vtrLogFunction previous_ = nullptr;
};

// ---- The moc3 -------------------------------------------------------------------------------

TEST_F(SampleModel, HasTheStandardParametersPartsAndFeaturesTheFolderReliesOn)
{
    struct Range
    {
        const char* id;
        float min, def, max;
    };
    for (const Range& r : std::vector<Range>{{"ParamAngleX", -30, 0, 30},     {"ParamAngleY", -30, 0, 30},
                                             {"ParamAngleZ", -30, 0, 30},     {"ParamBodyAngleX", -10, 0, 10},
                                             {"ParamBodyAngleY", -10, 0, 10}, {"ParamBodyAngleZ", -10, 0, 10},
                                             {"ParamEyeLOpen", 0, 1, 1},      {"ParamEyeROpen", 0, 1, 1},
                                             {"ParamEyeLSmile", 0, 0, 1},     {"ParamEyeRSmile", 0, 0, 1},
                                             {"ParamEyeBallX", -1, 0, 1},     {"ParamEyeBallY", -1, 0, 1},
                                             {"ParamBrowLY", -1, 0, 1},       {"ParamBrowRY", -1, 0, 1},
                                             {"ParamMouthForm", -1, 0, 1},    {"ParamMouthOpenY", 0, 0, 1},
                                             {"ParamBreath", 0, 0, 1},        {"ParamCheek", 0, 0, 1},
                                             {"ParamArmLA", -10, 0, 10},      {"ParamArmRA", -10, 0, 10},
                                             {"ParamArmLB", -10, 0, 10},      {"ParamArmRB", -10, 0, 10},
                                             {"ParamHairFront", -1, 0, 1},    {"ParamHairSide", -1, 0, 1},
                                             {"ParamHairBack", -1, 0, 1}})
    {
        // The index comes from the id, so one lookup serves the minimum, default and maximum
        // arrays, which run parallel to the id array.
        const int p = parameter(r.id);
        ASSERT_GE(p, 0) << r.id;
        EXPECT_EQ(vtrGetParameterMinimumValues(model_)[p], r.min) << r.id;
        EXPECT_EQ(vtrGetParameterDefaultValues(model_)[p], r.def) << r.id;
        EXPECT_EQ(vtrGetParameterMaximumValues(model_)[p], r.max) << r.id;
    }
    EXPECT_GE(vtrGetDrawableCount(model_), 20);

    // Pose B starts hidden and is composed through the model's one offscreen.
    const int armA = part("PartArmA"), armB = part("PartArmB");
    ASSERT_GE(armA, 0);
    ASSERT_GE(armB, 0);
    EXPECT_EQ(vtrGetPartOpacities(model_)[armA], 1.0f);
    EXPECT_EQ(vtrGetPartOpacities(model_)[armB], 0.0f);
    ASSERT_EQ(vtrGetOffscreenCount(model_), 1);
    // Ties the offscreen to the part by index: the owner must be the very part whose opacity was
    // just seen to start at 0.
    EXPECT_EQ(vtrGetOffscreenOwnerIndices(model_)[0], armB);

    // Irises and glints are clipped by the eye whites; blend modes as painted.
    for (const char* side : {"L", "R"})
    {
        for (const std::string masked : {"Iris", "Highlight"})
        {
            const int d = drawable(masked + side);
            ASSERT_GE(d, 0);
            // Exactly one mask is asserted first, because the next line reads entry 0 of the mask
            // list.
            ASSERT_EQ(vtrGetDrawableMaskCounts(model_)[d], 1);
            EXPECT_EQ(vtrGetDrawableMasks(model_)[d][0], drawable(std::string("EyeWhite") + side));
        }
    }
    const std::map<std::string, int32_t> blend = {
        {"Face", 0}, {"Cheek", 2}, {"HairShine", 1}, {"HighlightL", 1}, {"FaceShadow", 6}};
    for (const auto& [id, mode] : blend)
    {
        // The assert guards the lookup below, where an unknown id would index the blend mode array
        // with -1.
        ASSERT_GE(drawable(id), 0) << id;
        EXPECT_EQ(vtrGetDrawableBlendModes(model_)[drawable(id)], mode) << id;
    }

    const int places = vtrGetDrawableCount(model_) + vtrGetOffscreenCount(model_);
    // The render order array covers drawables and offscreens together, so its length is the sum of
    // both counts.
    std::vector<int32_t> orders(vtrGetRenderOrders(model_), vtrGetRenderOrders(model_) + places);
    // Sorted, the orders must read 0, 1, 2 and so on without gap or repeat. With three places, 2 0
    // 1 sorts to 0 1 2 and passes, while 0 1 1 fails at index 2.
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < places; ++i)
        EXPECT_EQ(orders[i], i);
    EXPECT_TRUE(messages().empty()) << joined();
}

// Every deformer chain turns the designed canvas positions into exactly those positions at the
// default pose (the core reports y upward).
TEST_F(SampleModel, ReportsTheDesignedPositionsAtTheDefaultPose)
{
    const std::vector<std::vector<Vec2>> rest = sampleRestPositions();
    // Rest positions are matched to drawables by index, so both lists must have the same length
    // and order before anything is compared.
    ASSERT_EQ(rest.size(), static_cast<size_t>(vtrGetDrawableCount(model_)));
    for (size_t d = 0; d < rest.size(); ++d)
    {
        // Read without a call to vtrUpdateModel: a freshly initialised instance is expected to
        // hold the default pose already.
        const std::vector<vtrVector2> got = positions(static_cast<int>(d));
        ASSERT_EQ(got.size(), rest[d].size()) << vtrGetDrawableIds(model_)[d];
        for (size_t v = 0; v < got.size(); ++v)
        {
            // The tolerance absorbs float rounding in the deformer chain. At 400 pixels per canvas
            // unit, the scale the preview test uses, 2e-5 is 0.008 of a pixel.
            EXPECT_NEAR(got[v].x, rest[d][v].x, 2e-5f) << vtrGetDrawableIds(model_)[d] << " vertex " << v;
            EXPECT_NEAR(got[v].y, -rest[d][v].y, 2e-5f) << vtrGetDrawableIds(model_)[d] << " vertex " << v;
        }
    }
}

// No parameter is dead, and none throws a vertex far off the canvas (meshes keep a transparent
// margin around their painting) or into NaN at its limits.
TEST_F(SampleModel, EveryParameterMovesTheModelAndKeepsItOnTheCanvas)
{
    const int drawables = vtrGetDrawableCount(model_);
    std::vector<std::vector<vtrVector2>> rest;
    std::vector<float> restOpacity;
    for (int d = 0; d < drawables; ++d)
    {
        // Snapshots are taken before any parameter is touched; later poses are measured against
        // them by drawable and vertex index.
        rest.push_back(positions(d));
        restOpacity.push_back(vtrGetDrawableOpacities(model_)[d]);
    }
    vtrGetPartOpacities(model_)[part("PartArmB")] = 1.0f; // so that pose B's arms count too
    for (int p = 0; p < vtrGetParameterCount(model_); ++p)
    {
        float largest = 0.0f;
        for (float value : {vtrGetParameterMinimumValues(model_)[p], vtrGetParameterMaximumValues(model_)[p]})
        {
            // Without this reset the previous parameter would stay at its limit, and the pose
            // would show two parameters at once.
            resetParameters();
            vtrGetParameterValues(model_)[p] = value;
            // New parameter values reach the vertex positions only through an update, so this has
            // to stand between the write and the reads below.
            vtrUpdateModel(model_);
            for (int d = 0; d < drawables; ++d)
            {
                const std::vector<vtrVector2> now = positions(d);
                for (size_t v = 0; v < now.size(); ++v)
                {
                    // Fatal, so a NaN or infinity stops the test at once with the parameter's name
                    // and does not go on into the comparisons below.
                    ASSERT_TRUE(std::isfinite(now[v].x) && std::isfinite(now[v].y))
                        << vtrGetParameterIds(model_)[p];
                    // The canvas spans 0.5 to each side and 0.6 up and down in these units, as the
                    // preview's 200 and 240 pixel centre at 400 per unit shows. Both limits
                    // therefore leave a margin of 0.06 for the transparent rims.
                    EXPECT_LT(std::fabs(now[v].x), 0.56f)
                        << vtrGetParameterIds(model_)[p] << " " << vtrGetDrawableIds(model_)[d];
                    EXPECT_LT(std::fabs(now[v].y), 0.66f)
                        << vtrGetParameterIds(model_)[p] << " " << vtrGetDrawableIds(model_)[d];
                    largest = std::max(
                        {largest, std::fabs(now[v].x - rest[d][v].x), std::fabs(now[v].y - rest[d][v].y)});
                }
                largest = std::max(largest, std::fabs(vtrGetDrawableOpacities(model_)[d] - restOpacity[d]));
            }
        }
        EXPECT_GT(largest, 0.004f) << vtrGetParameterIds(model_)[p] << " moves nothing";
    }
    EXPECT_TRUE(messages().empty()) << joined();
}

// A closed eye squeezes its white onto the lid line, so its masked iris vanishes with it; the
// lash keeps its thickness.
TEST_F(SampleModel, ClosedEyeFlattensTheWhiteButNotTheLash)
{
    // Sums the triangle areas as half the absolute cross product of two edges, so the winding of a
    // triangle does not matter. For (0,0), (1,0), (0,1) that gives |1*1 - 0*0| * 0.5 = 0.5.
    auto area = [&](const std::string& id)
    {
        const int d = drawable(id);
        const std::vector<vtrVector2> p = positions(d);
        const uint16_t* ix = vtrGetDrawableIndices(model_)[d];
        float sum = 0.0f;
        for (int t = 0; t + 2 < vtrGetDrawableIndexCounts(model_)[d]; t += 3)
        {
            const vtrVector2 a = p[ix[t]], b = p[ix[t + 1]], c = p[ix[t + 2]];
            sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return sum;
    };
    // Measured before the parameter is changed, while both eyes are at their default of 1, which
    // is open.
    const float whiteOpen = area("EyeWhiteL"), lashOpen = area("LashL");
    vtrGetParameterValues(model_)[parameter("ParamEyeLOpen")] = 0.0f;
    vtrUpdateModel(model_);
    EXPECT_LT(area("EyeWhiteL"), whiteOpen * 0.1f);
    EXPECT_GT(area("LashL"), lashOpen * 0.8f);
    // The right white is compared with the open left one, so this line also relies on both whites
    // having the same area at rest, within a thousandth.
    EXPECT_NEAR(area("EyeWhiteR"), whiteOpen, whiteOpen * 1e-3f); // the other eye stays open
}

// ---- JSON -----------------------------------------------------------------------------------

// A strict JSON value, enough to read the sample's files back.
struct J
{
    enum Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    } kind = Null;
    // Which of the following fields means something depends on kind; the others keep their
    // defaults. A number therefore has no items, and a string reads as 0 through n.
    bool b = false;
    double n = 0;
    std::string s;
    std::vector<J> items;
    // A list of pairs keeps the members in file order and would keep a repeated key too; the
    // lookup below then returns the first one.
    std::vector<std::pair<std::string, J>> members;

    const J& operator[](const std::string& key) const
    {
        for (const auto& [k, v] : members)
        {
            if (k == key)
                return v;
        }
        // An absent key yields this shared Null value, so chains such as
        // s["Normalization"]["Angle"].has("Maximum") work without checks in between. The price is
        // that an absent number reads as 0 and an absent list as empty, which is why several tests
        // also ask for a size above zero.
        static const J missing;
        return missing;
    }
    // Unlike the lookup by key, a position past the end throws std::out_of_range.
    const J& operator[](size_t i) const { return items.at(i); }
    // Strings, numbers, booleans and null have no members, so their size is 0, the same as for an
    // empty container.
    size_t size() const { return kind == Array ? items.size() : members.size(); }
    // Tells a key that is absent from one whose value is null, which the lookup by key cannot do.
    bool has(const std::string& key) const
    {
        return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.first == key; });
    }
    // Cuts the fraction off, so 2.9 becomes 2, and gives 0 for a value that is not a number.
    int integer() const { return static_cast<int>(n); }
};

// Parses standard JSON and, on top, holds the text to the SDK reader's rules: a number ends
// only at a comma or a line break, and there are no exponents and no \u escapes.
class Parser
{
public:
    explicit Parser(const std::string& text) : t_(text) {}

    J document()
    {
        J v = value();
        space();
        // Trailing white space is fine, but a second value or a stray bracket is refused, so a
        // file cannot pass on its beginning alone.
        if (at_ != t_.size())
            fail("text after the document");
        return v;
    }

private:
    // Never returns, so the branches below need no value after a failure. The position is the byte
    // at which parsing stopped, not the start of the token.
    [[noreturn]] void fail(const std::string& why)
    {
        throw std::runtime_error(why + " at byte " + std::to_string(at_));
    }
    void space()
    {
        while (at_ < t_.size() && std::strchr(" \t\r\n", t_[at_]))
            ++at_;
    }
    // Skips white space and consumes c if it comes next. On a mismatch nothing but the white space
    // is gone, so the caller can try something else.
    bool take(char c)
    {
        space();
        if (at_ < t_.size() && t_[at_] == c)
            return ++at_, true;
        return false;
    }
    // Recursive descent: objects and arrays call back into value() for their contents. On return
    // at_ stands just behind the value, with any following white space still unread, which the
    // number rule depends on.
    J value()
    {
        space();
        if (at_ >= t_.size())
            fail("unexpected end");
        J v;
        const char c = t_[at_];
        if (c == '{')
        {
            ++at_;
            v.kind = J::Object;
            // The empty object needs its own exit, because the loop below demands a key on each
            // round. That same demand refuses a trailing comma: after it comes '}' where a quote
            // is expected.
            if (take('}'))
                return v;
            do
            {
                space();
                if (at_ >= t_.size() || t_[at_] != '"')
                    fail("key expected");
                ++at_;
                std::string key = string();
                if (!take(':'))
                    fail("':' expected");
                v.members.emplace_back(key, value());
            } while (take(','));
            if (!take('}'))
                fail("'}' expected");
        }
        else if (c == '[')
        {
            ++at_;
            v.kind = J::Array;
            // As with objects, an empty array leaves here. After a trailing comma value() meets
            // ']' and fails as an unexpected character.
            if (take(']'))
                return v;
            do
                v.items.push_back(value());
            while (take(','));
            if (!take(']'))
                fail("']' expected");
        }
        else if (c == '"')
        {
            ++at_;
            v.kind = J::String;
            v.s = string();
        }
        else if (t_.compare(at_, 4, "true") == 0 || t_.compare(at_, 5, "false") == 0)
        {
            v.kind = J::Bool;
            // Both words have matched in full at this point, so the first letter is enough to tell
            // them apart and to choose how many bytes to step over.
            v.b = c == 't';
            at_ += v.b ? 4 : 5;
        }
        else if (t_.compare(at_, 4, "null") == 0)
        {
            // No kind is set, because a new J already is Null.
            at_ += 4;
        }
        else if (c == '-' || (c >= '0' && c <= '9'))
        {
            const size_t start = at_;
            if (t_[at_] == '-')
                ++at_;
            // Takes digits and dots and nothing else. In 1e3 the scan stops at the e, and the
            // check below then refuses the number.
            while (at_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[at_])) || t_[at_] == '.'))
                ++at_;
            // The next byte is tested directly, without skipping white space. So "1," and "1"
            // before a line feed pass, while "1}", "1]" and "1 ," fail, and so does a number at
            // the very end of the text.
            if (at_ >= t_.size() || (t_[at_] != ',' && t_[at_] != '\n'))
            {
                fail("number not followed by ',' or a line break");
            }
            v.kind = J::Number;
            v.n = std::stod(t_.substr(start, at_ - start));
        }
        else
        {
            fail(std::string("unexpected '") + c + "'");
        }
        return v;
    }
    // Expects at_ just behind the opening quote and leaves it just behind the closing one. Keys
    // and string values both come through here.
    std::string string()
    {
        std::string out;
        while (at_ < t_.size() && t_[at_] != '"')
        {
            if (static_cast<unsigned char>(t_[at_]) < 0x20)
                fail("control character in a string");
            if (t_[at_] == '\\')
            {
                // Stepping over the backslash first lets the character after it be appended below,
                // so an escaped quote becomes part of the text and does not end it.
                ++at_;
                if (at_ >= t_.size() || !std::strchr("\"\\/bfnrt", t_[at_]))
                    fail("escape the reader does not know");
            }
            out += t_[at_++];
        }
        if (at_ >= t_.size())
            fail("unterminated string");
        ++at_;
        return out;
    }

    // A reference, not a copy: the text must outlive the parser. The callers here build the parser
    // and run document() in one expression, which keeps a temporary string alive long enough.
    const std::string& t_;
    size_t at_ = 0;
};

J json(const std::string& path)
{
    const SampleFile& f = jsonFile(path);
    // The temporary string lives until the whole expression is done, and the J returned owns
    // copies of its texts. References taken into the result, such as m["Meta"], are valid only
    // while the caller keeps that J.
    return Parser(std::string(f.bytes.begin(), f.bytes.end())).document();
}

std::set<std::string> ids(const std::vector<Parameter>& v)
{
    // A set suits both uses in the tests: asking whether a name exists, and comparing two groups
    // of names without regard to order. Repeated ids collapse into one.
    std::set<std::string> s;
    for (const Parameter& p : v)
        s.insert(p.id);
    return s;
}
template <class T> std::set<std::string> idsOf(const std::vector<T>& v)
{
    std::set<std::string> s;
    for (const T& x : v)
        s.insert(x.id);
    return s;
}

TEST(SampleFiles, EveryJsonFileParsesInTheReadersDialect)
{
    for (const SampleFile& f : jsonFiles())
    {
        EXPECT_EQ(f.path.substr(f.path.size() - 5), ".json");
        const std::string text(f.bytes.begin(), f.bytes.end());
        // Catching per file turns a parse error into one failure with the file's path, and the
        // loop goes on to the remaining files.
        try
        {
            EXPECT_EQ(Parser(text).document().kind, J::Object) << f.path;
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << f.path << ": " << e.what();
        }
    }
    EXPECT_EQ(jsonFiles().size(), 11u);
    // The checker itself refuses what the reader cannot read.
    for (const char* bad : {"{\"a\": 1}", "[1, 2]", "{\"a\": 1e3\n}", "{\"a\": \"\\u0041\"\n}"})
    {
        EXPECT_THROW(Parser(bad).document(), std::runtime_error) << bad;
    }
}

TEST(SampleFiles, ModelSettingsNameExactlyTheFilesOfTheFolder)
{
    ASSERT_EQ(files().front().path, "vevo_sample.model3.json");
    for (const SampleFile& f : jsonFiles())
    { // the folder holds the JSON files as made alone
        // Path and bytes must both match, so a folder file with the right name but other content
        // does not count.
        const auto same = [&](const SampleFile& g) { return g.path == f.path && g.bytes == f.bytes; };
        EXPECT_TRUE(std::any_of(files().begin(), files().end(), same)) << f.path;
    }
    const J m = json("vevo_sample.model3.json");
    const J& refs = m["FileReferences"];
    // Collects each path the settings mention, plus the settings file itself, which nothing refers
    // to. A reference that is absent adds a blank entry, which the comparison with the folder then
    // reports.
    std::set<std::string> named = {
        "vevo_sample.model3.json", refs["Moc"].s,      refs["Physics"].s,   refs["Pose"].s,
        refs["DisplayInfo"].s,     refs["UserData"].s, refs["MotionSync"].s};
    ASSERT_EQ(refs["Textures"].size(), 1u);
    named.insert(refs["Textures"][0].s);
    for (const J& e : refs["Expressions"].items)
    {
        EXPECT_FALSE(e["Name"].s.empty());
        named.insert(e["File"].s);
    }
    ASSERT_TRUE(refs["Motions"].has("Idle"));
    ASSERT_TRUE(refs["Motions"].has("TapBody"));
    for (const auto& [group, list] : refs["Motions"].members)
    {
        for (const J& motion : list.items)
        {
            named.insert(motion["File"].s);
            // Checks the kind and not the value, because an absent key would read as 0 and look
            // like a valid fade time.
            EXPECT_EQ(motion["FadeInTime"].kind, J::Number) << group;
        }
    }
    std::set<std::string> present;
    for (const SampleFile& f : files())
        present.insert(f.path);
    // Equality works in both directions: a reference without a file and a file without a reference
    // both fail.
    EXPECT_EQ(named, present);

    const ModelDesc desc = sampleCharacter();
    const std::set<std::string> parameters = ids(desc.parameters), drawables = idsOf(desc.drawables);
    std::map<std::string, std::vector<std::string>> groups;
    for (const J& g : m["Groups"].items)
    {
        for (const J& id : g["Ids"].items)
        {
            // Ids are gathered per group name in file order. A group that is absent gives an empty
            // list in the lookups below and so fails the comparison.
            groups[g["Name"].s].push_back(id.s);
            EXPECT_TRUE(parameters.count(id.s)) << id.s;
        }
    }
    EXPECT_EQ(groups["EyeBlink"], (std::vector<std::string>{"ParamEyeLOpen", "ParamEyeROpen"}));
    EXPECT_EQ(groups["LipSync"], (std::vector<std::string>{"ParamMouthOpenY"}));
    // Without this the loop below would pass silently on a list that is empty or absent.
    ASSERT_GT(m["HitAreas"].size(), 0u);
    for (const J& h : m["HitAreas"].items)
        EXPECT_TRUE(drawables.count(h["Id"].s)) << h["Id"].s;
}

// Decodes a "Segments" list as the motion reader does, counting segments and points and
// checking that time runs forward and Bezier handles stay inside their segment.
void decodeSegments(const J& segs, int& segments, int& points, std::set<int>& types)
{
    const std::vector<J>& n = segs.items;
    // ASSERT macros return from the function they stand in, which must then be void. That is why
    // the totals come back through the references, and the caller keeps adding to them from curve
    // to curve.
    ASSERT_GE(n.size(), 2u);
    // The list opens with the first point, a time and a value, which belongs to no segment. A
    // curve with one linear segment thus counts 2 points and 1 segment.
    points += 1;
    double last = n[0].n;
    size_t j = 2;
    while (j < n.size())
    {
        const int type = n[j].integer();
        ASSERT_TRUE(type >= 0 && type <= 3) << type;
        types.insert(type);
        // Type 1, the Bezier, carries two handles and an end point; the other types carry an end
        // point alone. For 0 0 1 .1 0 .2 1 .3 1 the type stands at index 2, three pairs follow,
        // and j moves from 2 to 9, the length of the list.
        const size_t pairs = type == 1 ? 3 : 1;
        // Checked before any pair is read, so a list cut off in the middle of a segment stops
        // here.
        ASSERT_LE(j + 1 + pairs * 2, n.size());
        for (size_t k = 0; k < pairs; ++k)
        {
            const double t = n[j + 1 + 2 * k].n;
            // last still holds the time at which the segment begins while its pairs are read. A
            // handle may share that time, but the end point has to come strictly later.
            EXPECT_GE(t, last);
            if (k + 1 == pairs)
            {
                EXPECT_GT(t, last);
            }
        }
        // Takes the time of the last pair, the end point: index j + 1 for a single pair, j + 5 for
        // a Bezier. The next segment starts from there.
        last = n[j + 1 + 2 * (pairs - 1)].n;
        points += static_cast<int>(pairs);
        segments += 1;
        j += 1 + pairs * 2;
    }
    EXPECT_EQ(j, n.size());
}

TEST(SampleFiles, MotionHeadersMatchTheirCurvesAndEvents)
{
    const ModelDesc desc = sampleCharacter();
    const std::set<std::string> parameters = ids(desc.parameters), parts = idsOf(desc.parts);
    // Filled by both motions together, so one motion may lack a segment kind as long as the other
    // uses it.
    std::set<int> allTypes;
    for (const char* path : {"motions/idle.motion3.json", "motions/tap_body.motion3.json"})
    {
        const J m = json(path);
        const J& meta = m["Meta"];
        int segments = 0, points = 0;
        // The stage may stay or rise but not fall. A Parameter curve (1) after a PartOpacity curve
        // (2) fails, while a target that does not occur may simply be skipped.
        int stage = 0; // curves come as Model, then Parameter, then PartOpacity
        for (const J& c : m["Curves"].items)
        {
            const std::string target = c["Target"].s;
            const int s = target == "Model"         ? 0
                          : target == "Parameter"   ? 1
                          : target == "PartOpacity" ? 2
                                                    : -1;
            ASSERT_GE(s, 0) << path << " " << target;
            EXPECT_GE(s, stage) << path << ": " << c["Id"].s << " breaks the target order";
            stage = s;
            // Ids of Parameter and PartOpacity curves must exist in the model. Those of Model
            // curves name no parameter or part, so they are not looked up.
            if (s == 1)
            {
                EXPECT_TRUE(parameters.count(c["Id"].s)) << c["Id"].s;
            }
            else if (s == 2)
            {
                EXPECT_TRUE(parts.count(c["Id"].s)) << c["Id"].s;
            }
            decodeSegments(c["Segments"], segments, points, allTypes);
            const J& segs = c["Segments"];
            // A curve's list ends with the time and value of its last point, so the second entry
            // from the end is the time at which it finishes. The small allowance is for decimal
            // rounding in the file.
            EXPECT_LE(segs.items[segs.items.size() - 2].n, meta["Duration"].n + 1e-6) << c["Id"].s;
        }
        EXPECT_EQ(meta["CurveCount"].integer(), static_cast<int>(m["Curves"].size())) << path;
        EXPECT_EQ(meta["TotalSegmentCount"].integer(), segments) << path;
        EXPECT_EQ(meta["TotalPointCount"].integer(), points) << path;
        EXPECT_EQ(meta["UserDataCount"].integer(), static_cast<int>(m["UserData"].size())) << path;
        int bytes = 0;
        for (const J& e : m["UserData"].items)
        {
            // Adds the length of each event text in bytes, without any terminator; the header's
            // total has to be the same sum.
            bytes += static_cast<int>(e["Value"].s.size());
            EXPECT_GE(e["Time"].n, 0.0);
            EXPECT_LE(e["Time"].n, meta["Duration"].n);
        }
        EXPECT_EQ(meta["TotalUserDataSize"].integer(), bytes) << path;
        EXPECT_GT(m["UserData"].size(), 0u) << path;
        EXPECT_EQ(meta["Fps"].n, 30.0);
        EXPECT_TRUE(meta["AreBeziersRestricted"].b);
    }
    EXPECT_EQ(allTypes, (std::set<int>{0, 1, 2, 3})); // every segment kind is exercised
}

TEST(SampleFiles, PhysicsTotalsMatchItsSettings)
{
    const J p = json("vevo_sample.physics3.json");
    // The character is a temporary here, but ids() copies the names, so the set stays valid after
    // this statement.
    const std::set<std::string> parameters = ids(sampleCharacter().parameters);
    const J& meta = p["Meta"];
    const J& settings = p["PhysicsSettings"];
    int inputs = 0, outputs = 0, vertices = 0;
    // Collects the outputs of all settings, so the comparison at the end shows a hair parameter
    // that no setting drives as well as an output to some other parameter.
    std::set<std::string> driven;
    for (const J& s : settings.items)
    {
        inputs += static_cast<int>(s["Input"].size());
        outputs += static_cast<int>(s["Output"].size());
        vertices += static_cast<int>(s["Vertices"].size());
        for (const J& in : s["Input"].items)
        {
            EXPECT_TRUE(parameters.count(in["Source"]["Id"].s)) << in["Source"]["Id"].s;
            EXPECT_TRUE(in["Type"].s == "X" || in["Type"].s == "Y" || in["Type"].s == "Angle");
        }
        for (const J& out : s["Output"].items)
        {
            driven.insert(out["Destination"]["Id"].s);
            // An output refers to a vertex of its own setting. Index 0 is excluded, so with three
            // vertices 1 and 2 are allowed.
            EXPECT_GE(out["VertexIndex"].integer(), 1);
            EXPECT_LT(out["VertexIndex"].integer(), static_cast<int>(s["Vertices"].size()));
        }
        EXPECT_TRUE(s["Normalization"]["Position"].has("Default"));
        EXPECT_TRUE(s["Normalization"]["Angle"].has("Maximum"));
    }
    EXPECT_EQ(meta["PhysicsSettingCount"].integer(), static_cast<int>(settings.size()));
    EXPECT_EQ(meta["TotalInputCount"].integer(), inputs);
    EXPECT_EQ(meta["TotalOutputCount"].integer(), outputs);
    EXPECT_EQ(meta["VertexCount"].integer(), vertices);
    EXPECT_GT(meta["Fps"].n, 0.0);
    EXPECT_EQ(driven, (std::set<std::string>{"ParamHairFront", "ParamHairSide", "ParamHairBack"}));
}

TEST(SampleFiles, ExpressionsPoseUserDataDisplayInfoAndMotionSyncNameTheModelsObjects)
{
    const ModelDesc desc = sampleCharacter();
    const std::set<std::string> parameters = ids(desc.parameters), parts = idsOf(desc.parts),
                                drawables = idsOf(desc.drawables);
    const J model = json("vevo_sample.model3.json");
    for (const J& e : model["FileReferences"]["Expressions"].items)
    {
        const J x = json(e["File"].s);
        ASSERT_GT(x["Parameters"].size(), 0u);
        for (const J& p : x["Parameters"].items)
        {
            EXPECT_TRUE(parameters.count(p["Id"].s)) << p["Id"].s;
            EXPECT_TRUE(p["Blend"].s == "Add" || p["Blend"].s == "Multiply" || p["Blend"].s == "Overwrite");
        }
    }

    const J pose = json("vevo_sample.pose3.json");
    ASSERT_EQ(pose["Groups"].size(), 1u);
    // A pose group is itself an array of parts, hence the two indices in a row below. Its first
    // entry is the arm whose opacity starts at 1 in the moc3, so the pose file and the model agree
    // on what shows first.
    ASSERT_EQ(pose["Groups"][0].size(), 2u);
    EXPECT_EQ(pose["Groups"][0][0]["Id"].s, "PartArmA"); // shown after a reset
    EXPECT_EQ(pose["Groups"][0][1]["Id"].s, "PartArmB");

    const J user = json("vevo_sample.userdata3.json");
    EXPECT_EQ(user["Meta"]["UserDataCount"].integer(), static_cast<int>(user["UserData"].size()));
    int bytes = 0;
    for (const J& u : user["UserData"].items)
    {
        EXPECT_EQ(u["Target"].s, "ArtMesh");
        EXPECT_TRUE(drawables.count(u["Id"].s)) << u["Id"].s;
        bytes += static_cast<int>(u["Value"].s.size());
    }
    EXPECT_EQ(user["Meta"]["TotalUserDataSize"].integer(), bytes);

    const J vdi = json("vevo_sample.vdi3.json");
    std::set<std::string> described, groups;
    // The group ids are collected before the parameters are visited, since each parameter's
    // GroupId is looked up among them.
    for (const J& g : vdi["ParameterGroups"].items)
        groups.insert(g["Id"].s);
    for (const J& p : vdi["Parameters"].items)
    {
        described.insert(p["Id"].s);
        EXPECT_TRUE(groups.count(p["GroupId"].s)) << p["Id"].s;
        EXPECT_FALSE(p["Name"].s.empty());
    }
    // Compared as whole sets: a model parameter without a description fails just like a
    // description of an unknown parameter.
    EXPECT_EQ(described, parameters);
    std::set<std::string> namedParts;
    for (const J& p : vdi["Parts"].items)
        namedParts.insert(p["Id"].s);
    EXPECT_EQ(namedParts, parts);
    for (const J& pair : vdi["CombinedParameters"].items)
    {
        // Each combination is an array of two plain id strings, not of objects, so the ids are
        // read directly from its items.
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_TRUE(parameters.count(pair[0].s) && parameters.count(pair[1].s));
    }

    // Motion sync: the engine needs at least six audio parameters, each with a mapping that has
    // one target per model parameter, and a scale within 0.1 to 10.
    const J sync = json("vevo_sample.motionsync3.json");
    // The header's count is held against two lists, the settings and the dictionary, so a setting
    // added to one place alone is noticed.
    const int count = sync["Meta"]["SettingCount"].integer();
    ASSERT_EQ(count, static_cast<int>(sync["Settings"].size()));
    ASSERT_EQ(count, static_cast<int>(sync["Meta"]["Dictionary"].size()));
    for (const J& s : sync["Settings"].items)
    {
        EXPECT_EQ(s["AnalysisType"].s, "CRI");
        // Hides the outer model, the parsed settings file; inside this loop the name stands for
        // the setting's own parameter list.
        const J& model = s["VantorParameters"];
        for (const J& p : model.items)
            EXPECT_TRUE(parameters.count(p["Id"].s)) << p["Id"].s;
        ASSERT_GE(s["AudioParameters"].size(), 6u);
        for (const J& a : s["AudioParameters"].items)
        {
            EXPECT_GE(a["Scale"].n, 0.1);
            EXPECT_LE(a["Scale"].n, 10.0);
            // Mappings are found by id, so their order is free. The targets inside a mapping are
            // matched by position and must follow the order of the setting's parameter list.
            const auto mapping = std::find_if(s["Mappings"].items.begin(), s["Mappings"].items.end(),
                                              [&](const J& m) { return m["Id"].s == a["Id"].s; });
            // Has to be fatal, because the iterator is dereferenced right after it.
            ASSERT_NE(mapping, s["Mappings"].items.end()) << a["Id"].s;
            ASSERT_EQ((*mapping)["Targets"].size(), model.size());
            for (size_t t = 0; t < model.size(); ++t)
                EXPECT_EQ((*mapping)["Targets"][t]["Id"].s, model[t]["Id"].s);
        }
        EXPECT_GE(s["PostProcessing"]["SampleRate"].n, 1.0);
    }
}

// ---- The atlas ------------------------------------------------------------------------------

uint32_t crc(const uint8_t* p, size_t n)
{
    // The CRC-32 that PNG uses, worked bit by bit: the register starts with all bits set and is
    // inverted at the end. The expression 0u - (c & 1u) is all ones when the low bit is set and
    // zero otherwise, so the polynomial is applied without a branch.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
    {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

uint32_t be32(const uint8_t* p)
{
    // The bytes are widened before shifting; a plain uint8_t would become a signed int, where a
    // top byte of 0x80 or more runs into the sign bit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Reads an 8-bit RGBA PNG: checks every chunk's CRC, inflates the IDAT data and undoes the
// row filters.
RgbaImage decodePng(const std::vector<uint8_t>& png)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0)
        throw std::runtime_error("no PNG signature");
    RgbaImage img;
    std::vector<uint8_t> packed;
    bool ended = false;
    for (size_t at = 8; at < png.size();)
    {
        // A chunk takes at least 12 bytes: length, type and CRC at 4 bytes each. This must hold
        // before the length is read.
        if (at + 12 > png.size())
            throw std::runtime_error("truncated chunk");
        const uint32_t length = be32(&png[at]);
        if (at + 12 + length > png.size())
            throw std::runtime_error("chunk past the end");
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        // The CRC covers the type and the data but not the length field, so it starts at byte 4 of
        // the chunk and runs over 4 + length bytes.
        if (crc(&png[at + 4], 4 + length) != be32(&png[at + 8 + length]))
            throw std::runtime_error("bad CRC in " + type);
        const uint8_t* data = &png[at + 8];
        if (type == "IHDR")
        {
            img.width = static_cast<int>(be32(data));
            img.height = static_cast<int>(be32(data + 4));
            // In the header, byte 8 is the bit depth, byte 9 the colour type (6 is RGBA) and byte
            // 12 the interlace method. The row code below assumes four bytes per pixel and no
            // interlacing.
            if (data[8] != 8 || data[9] != 6 || data[12] != 0)
                throw std::runtime_error("not 8-bit RGBA");
        }
        else if (type == "IDAT")
        {
            // The data of several IDAT chunks forms one zlib stream, so the pieces are joined in
            // file order and inflated together after the loop.
            packed.insert(packed.end(), data, data + length);
        }
        else if (type == "IEND")
        {
            ended = true;
        }
        at += 12 + length;
    }
    if (!ended)
        throw std::runtime_error("no IEND");
    const size_t stride = static_cast<size_t>(img.width) * 4;
    // Each row in the stream is preceded by one byte naming its filter, hence stride + 1 bytes per
    // row.
    std::vector<uint8_t> raw((stride + 1) * img.height);
    uLongf size = raw.size();
    // uncompress sets size to the number of bytes it produced. Comparing it with the expected size
    // catches a stream that inflates without error but is too short.
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size())
    {
        throw std::runtime_error("IDAT does not inflate to the image size");
    }
    img.pixels.resize(stride * img.height);
    for (int y = 0; y < img.height; ++y)
    {
        const uint8_t type = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* out = &img.pixels[y * stride];
        const uint8_t* up = y > 0 ? out - stride : nullptr;
        for (size_t i = 0; i < stride; ++i)
        {
            // The neighbours to the left, above, and above left, taken from pixels already
            // restored, so rows and bytes must be handled in this order. Left means 4 bytes back,
            // the same channel of the previous pixel; outside the image a neighbour counts as 0.
            const int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = 0;
            if (type == 1)
                pred = a;
            else if (type == 2)
                pred = b;
            else if (type == 3)
                pred = (a + b) / 2;
            else if (type == 4)
            {
                // The Paeth predictor picks the neighbour closest to a + b - c, and on a tie
                // prefers a, then b. With a = 10, b = 20, c = 15 the estimate is 15, the distances
                // are 5, 5 and 0, and c is chosen.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                pred = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
            }
            else if (type != 0)
            {
                throw std::runtime_error("unknown filter type");
            }
            // The sum wraps modulo 256, as the filters require: 250 plus a prediction of 10 is
            // stored as 4.
            out[i] = static_cast<uint8_t>(in[i] + pred);
        }
    }
    return img;
}

TEST(SampleAtlas, DecodesBackToThePaintedPixels)
{
    ASSERT_EQ(painted().width, kSampleTextureSize);
    ASSERT_EQ(painted().height, kSampleTextureSize);
    const std::vector<uint8_t> png = encodePng(painted());
    const RgbaImage decoded = decodePng(png);
    EXPECT_EQ(decoded.width, painted().width);
    EXPECT_EQ(decoded.height, painted().height);
    // Compared with == inside EXPECT_TRUE, so a mismatch reports a plain false and does not print
    // the pixel vectors.
    EXPECT_TRUE(decoded.pixels == painted().pixels);

    std::vector<uint8_t> corrupt = png;
    // The signature takes 8 bytes and the IHDR chunk 25, so the next chunk starts at 33 and its
    // CRC covers the bytes from 37 on. Flipping a bit at 40 therefore has to end in the CRC error.
    corrupt[40] ^= 1; // inside IDAT
    EXPECT_THROW(decodePng(corrupt), std::runtime_error);
    EXPECT_THROW(encodePng(RgbaImage{}), std::invalid_argument);
}

// Every drawable's triangles lie on painted texels, the skin where the face is.
TEST(SampleAtlas, EveryMeshCoversPaintedTexels)
{
    const RgbaImage& tex = painted();
    const ModelDesc desc = sampleCharacter();
    auto texel = [&](Vec2 uv)
    {
        // A coordinate of exactly 1.0 would give x = width, one past the last column, so the
        // result is clamped to the image.
        const int x = std::clamp(static_cast<int>(uv.x * tex.width), 0, tex.width - 1);
        const int y = std::clamp(static_cast<int>(uv.y * tex.height), 0, tex.height - 1);
        return tex.at(x, y);
    };
    for (const Drawable& d : desc.drawables)
    {
        int opaque = 0;
        for (size_t t = 0; t + 2 < d.indices.size(); t += 3)
        {
            // Samples a grid of points inside the triangle. a and b are the weights of the second
            // and third corner, and a + b < 1 leaves a positive weight for the first.
            for (float a = 0.05f; a < 1.0f; a += 0.1f)
            {
                for (float b = 0.05f; a + b < 1.0f; b += 0.1f)
                {
                    const Vec2 p = d.uvs[d.indices[t]], q = d.uvs[d.indices[t + 1]],
                               r = d.uvs[d.indices[t + 2]];
                    const Vec2 uv{p.x + a * (q.x - p.x) + b * (r.x - p.x),
                                  p.y + a * (q.y - p.y) + b * (r.y - p.y)};
                    // The comparison adds 1 for a texel with alpha above 64 of 255, so faint edges
                    // do not count as painted.
                    opaque += texel(uv)[3] > 64;
                }
            }
        }
        EXPECT_GT(opaque, 0) << d.id << " shows nothing";
    }
    const Drawable& face = desc.drawables[desc.drawableIndex("Face")];
    // The average of the mesh's UVs, taken as a spot well inside the face. The texel there must be
    // opaque and lean from red through green to blue, as the skin tone does.
    Vec2 centre{0, 0};
    for (const Vec2& uv : face.uvs)
        centre.x += uv.x / face.uvs.size(), centre.y += uv.y / face.uvs.size();
    const uint8_t* skin = texel(centre);
    EXPECT_EQ(skin[3], 255);
    EXPECT_GT(skin[0], 230);
    EXPECT_GT(skin[0], skin[1]);
    EXPECT_GT(skin[1], skin[2]);
}

// ---- The preview ------------------------------------------------------------------------------

// The picture vevo_sample_preview draws at WIDTH 400 with the given settings.
RgbaImage preview(const std::string& name, const std::string& settings)
{
    const std::string path = testing::TempDir() + "sample_preview_" + name + ".png";
    // The quotes keep paths with spaces together in the shell. The settings stay unquoted on
    // purpose, so that each Name=value pair arrives as an argument of its own.
    const std::string command = std::string("'") + VEVO_SAMPLE_PREVIEW + "' '" + path + "' 400 " + settings;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Removed before decoding, so the temporary file is gone even if decodePng throws.
    std::remove(path.c_str());
    return decodePng(png);
}

// The hands' parameters wave the forearms of the pose that shows (the hand tracking's arm
// connections end there): between -10 and +10 each arm's region changes widely, nothing above
// the shoulders does.
TEST(SamplePreview, TheArmBParametersWaveTheShownForearms)
{
    const RgbaImage in = preview("in", "ParamArmLB=-10 ParamArmRB=-10");
    const RgbaImage out = preview("out", "ParamArmLB=10 ParamArmRB=10");
    ASSERT_EQ(in.width, 400);
    ASSERT_EQ(out.height, in.height);
    // Canvas units to pixels at this width: 400 per unit, the centre at (200, 240).
    const auto differing = [&](float x0, float y0, float x1, float y1)
    {
        int count = 0;
        for (int y = static_cast<int>(240 + 400 * y0); y < static_cast<int>(240 + 400 * y1); ++y)
        {
            for (int x = static_cast<int>(200 + 400 * x0); x < static_cast<int>(200 + 400 * x1); ++x)
            {
                const uint8_t *a = in.at(x, y), *b = out.at(x, y);
                // The differences of the three colour channels are added up and must exceed 48,
                // about 16 per channel, so slight shading changes do not count as movement.
                count += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48;
            }
        }
        return count;
    };
    // One hand with its cuff covers about 600 pixels here: more than both places of it differ
    // (the white sleeve over the white blouse differs less).
    EXPECT_GT(differing(-0.5f, 0.1f, -0.1f, 0.6f), 1200) << "the left arm";
    EXPECT_GT(differing(0.1f, 0.1f, 0.5f, 0.6f), 1200) << "the right arm";
    // Exactly zero is expected here: the area spans the full width from the top down to y = 0.1,
    // where the left and right arm areas begin.
    EXPECT_EQ(differing(-0.5f, -0.6f, 0.5f, 0.1f), 0) << "above the shoulders";
}

// ---- The generated folder -------------------------------------------------------------------

TEST(SampleFolder, TheBuildGeneratedExactlyTheLibrarysFiles)
{
#ifndef VEVO_SAMPLE_MODEL_DIR
    // Without the folder's path there is nothing to compare, so the test reports itself as skipped
    // and does not pass unnoticed.
    GTEST_SKIP() << "built without the generated sample folder";
#else
    for (const SampleFile& f : files())
    {
        std::ifstream in(std::string(VEVO_SAMPLE_MODEL_DIR) + "/" + f.path, std::ios::binary);
        ASSERT_TRUE(in) << f.path << " is missing from " << VEVO_SAMPLE_MODEL_DIR;
        // The extra parentheses around the first iterator are needed: without them the line would
        // be read as the declaration of a function.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // As with the pixels, == within EXPECT_TRUE keeps a mismatch from printing whole files;
        // the path is enough to find the one that differs.
        EXPECT_TRUE(bytes == f.bytes) << f.path << " differs";
    }
#endif
}

} // namespace
} // namespace modelkit
