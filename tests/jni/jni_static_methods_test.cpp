// The JNI static-method service: texts both ways, missing methods,
// exceptions, against a real VM (and the text conversion on its own).
#include "engine/hostcall/jni/jni_static_methods.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/hostcall/jni/modified_utf8.h"
#include "tests/jni/java_vm.h"

namespace lukira_jni {
namespace {

using lk::hostcall::Value;
using lk::hostcall::jni::fromModifiedUtf8;
using lk::hostcall::jni::toModifiedUtf8;

// One text in both encodings, with its code points as lowercase hex separated by spaces, the form
// Probe's codePoints gives and fromCodePoints takes.
struct TextCase {
    const char* name;
    std::string utf8;
    std::string modified;
    const char* codePoints;
};

// The two encodings differ for NUL, written C0 80, and above U+FFFF, where each surrogate half
// takes three bytes. U+1F3A8 less 0x10000 is 0xF3A8, which splits into D83C and DFA8, hence ED A0
// BC ED BE A8. The NUL row gives its length, as a plain literal would end at the zero, and splits
// the other literal so that the hex escape does not swallow the "b".
const TextCase kTexts[] = {
    {"ascii", "Halo", "Halo", "48 61 6c 6f"},
    {"Indonesian with an accent and a dash", "Kafe Ibu Sémah \xE2\x80\x94 buka",
     "Kafe Ibu Sémah \xE2\x80\x94 buka", "4b 61 66 65 20 49 62 75 20 53 e9 6d 61 68 20 2014 20 62 75 6b 61"},
    {"emoji outside the BMP", "Warna \xF0\x9F\x8E\xA8!", "Warna \xED\xA0\xBC\xED\xBE\xA8!",
     "57 61 72 6e 61 20 1f3a8 21"},
    {"NUL inside", std::string("a\0b", 3),
     "a\xC0\x80"
     "b",
     "61 0 62"},
    {"empty", "", "", ""},
};

TEST(ModifiedUtf8, ConvertsBothWays) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified);
        EXPECT_EQ(fromModifiedUtf8(c.modified), c.utf8);
    }
}

// Towards Java each rejected byte gives its own replacement, so the three bytes of an encoded
// surrogate give three. On the way back a lone half is read as one three-byte unit and gives one.
TEST(ModifiedUtf8, InvalidBytesAndLoneSurrogatesBecomeTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(toModifiedUtf8("a\xFF"
                             "b"),
              "a" + replacement + "b");
    EXPECT_EQ(toModifiedUtf8("\xC0\x80"), replacement + replacement);  // overlong NUL is not UTF-8
    EXPECT_EQ(toModifiedUtf8("\xED\xA0\x80"), replacement + replacement + replacement);  // a surrogate
    EXPECT_EQ(toModifiedUtf8("\xE2\x80"), replacement + replacement);                    // cut short
    EXPECT_EQ(fromModifiedUtf8("\xED\xA0\xBC"
                               "x"),
              replacement + "x");                              // high half alone
    EXPECT_EQ(fromModifiedUtf8("\xED\xBE\xA8"), replacement);  // low half alone
}

TEST(JniStaticMethods, TextsReachJavaAsTheirCharactersAndComeBackUnchanged) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(callJavaText(kProbe, "codePoints", "(Ljava/lang/String;)Ljava/lang/String;", {c.utf8}),
                  c.codePoints);
        EXPECT_EQ(callJavaText(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {c.utf8}), c.utf8);
        // The empty row has no code points to build a text from, so it skips this leg.
        if (*c.codePoints) {
            EXPECT_EQ(callJavaText(kProbe, "fromCodePoints", "(Ljava/lang/String;)Ljava/lang/String;",
                                   {std::string(c.codePoints)}),
                      c.utf8);
        }
    }
}

TEST(JniStaticMethods, AMissingClassMethodOrSignatureLogsOneLineAndGivesNothing) {
    const struct {
        const char* classPath;
        const char* method;
        const char* signature;
    } misses[] = {
        {"lukira/test/NoSuchClass", "echo", "(Ljava/lang/String;)Ljava/lang/String;"},
        {kProbe, "noSuchMethod", "()V"},
        {kProbe, "echo", "(I)Ljava/lang/String;"},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.method);
        lk::LogCapture log;
        lk::hostcall::Arguments arguments;
        // The arguments are made to fit each signature, so that the lookup is what fails and not
        // the argument check; "()V" gets none.
        if (std::string(miss.signature).find("(I)") == 0) arguments.push_back(int32_t{1});
        if (std::string(miss.signature).find("(L") == 0) arguments.push_back(std::string("x"));
        EXPECT_EQ(callJava(miss.classPath, miss.method, miss.signature, arguments), Value());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].message, std::string("Failed to find static method id of ") +
                                              miss.classPath + " " + miss.method + " " + miss.signature);
    }
}

TEST(JniStaticMethods, ArgumentsThatDoNotFitTheSignatureAreRefusedBeforeTheCall) {
    lk::LogCapture log;
    // First an int where a string is due, then too few arguments: each refusal logs one line,
    // which makes the two counted below.
    EXPECT_EQ(callJava(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {int32_t{3}}), Value());
    EXPECT_EQ(callJava(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {}), Value());
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("cannot be called with these arguments"));
}

TEST(JniStaticMethods, AnExceptionIsClearedLoggedOnceAndTheNextCallWorks) {
    lk::LogCapture log;
    // The result is the empty Value, not an int 0, although the signature returns an int.
    EXPECT_EQ(callJava(kProbe, "fail", "(I)I", {int32_t{7}}), Value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(
        log.lines()[0].message,
        "lukira/test/Probe fail (I)I threw java.lang.IllegalArgumentException: no code 7; the call gives its "
        "default");
    // JNI forbids most calls while an exception is pending, so this one works only if the service
    // cleared the last.
    EXPECT_EQ(callJavaText(kProbe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {std::string("lagi")}),
              "lagi");
}

}  // namespace
}  // namespace lukira_jni
