#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game may ask of the platform it runs on.
class Application {
  public:
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool screenNeverSleeps() const { return neverSleep_; }
    void setScreenNeverSleeps(bool on) { neverSleep_ = on; }

    // "Android", "iPhone" or "other"; a desktop build is "other".
    const std::string& platform() const { return platform_; }
    void setPlatform(std::string p) { platform_ = std::move(p); }

    // The system's language as a two-letter code ("tr", "en"), from LC_ALL, LC_MESSAGES or LANG;
    // "en" when none is set. Tests may override it.
    std::string systemLanguage() const;
    void setSystemLanguage(std::string code) { languageOverride_ = std::move(code); }
    // The language the game's interface is in ("tr", "en"), which screens of the platform's own
    // (the services' panels) follow too; the system's until the game says otherwise.
    std::string interfaceLanguage() const {
        return interfaceLanguage_.empty() ? systemLanguage() : interfaceLanguage_;
    }
    void setInterfaceLanguage(std::string code) { interfaceLanguage_ = std::move(code); }

    // Opens a web address or a store link (http, https, market, itms-apps) with the desktop's
    // opener, without a shell; false for anything else.
    bool openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastUrl_; }
    void setUrlOpening(bool on) { openUrls_ = on; }

    // Starts this program again, as a process of its own, with the given arguments (no shell).
    // Headless games never start one; they keep the arguments asked for.
    bool startProgram(const std::vector<std::string>& args);
    const std::vector<std::string>& lastProgramArgs() const { return lastProgram_; }
    void setProgramStarting(bool on) { startPrograms_ = on; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    std::string interfaceLanguage_;
    int targetFrameRate_ = 60;
    bool neverSleep_ = false;
    std::string platform_ = "other";
    std::string languageOverride_;
    std::string lastUrl_;
    bool openUrls_ = true;
    std::vector<int> openers_;  // processes of the desktop's opener not yet collected
    bool quitRequested_ = false;
    bool startPrograms_ = true;
    std::vector<std::string> lastProgram_;
};

}  // namespace engine
