#include "platform/core/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>

extern char** environ;

namespace engine {

std::string Application::systemLanguage() const {
    if (!languageOverride_.empty()) return languageOverride_;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v || std::string(v) == "C" || std::string(v) == "POSIX") continue;
        std::string code;
        for (const char* p = v;
             *p && std::isalpha(static_cast<unsigned char>(*p)) && code.size() < 3; ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code.size() >= 2) return code.substr(0, 2);
    }
    return "en";
}

namespace {

// Web pages and the two stores' app links; nothing else (no files, no scripts), and no blanks or
// control characters that an opener could read as more than one address.
bool openableUrl(const std::string& url) {
    bool known = false;
    for (const char* scheme : {"https://", "http://", "market://", "itms-apps://"})
        if (url.rfind(scheme, 0) == 0) known = true;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return known;
}

}  // namespace

bool Application::openUrl(const std::string& url) {
    if (!openableUrl(url)) return false;
    lastUrl_ = url;
    if (!openUrls_) return true;
    // The address goes to the opener as one argument; no shell sees it.
    pid_t pid;
    char opener[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {opener, arg.data(), nullptr};
    // Openers that have finished are collected here, so none lingers as a zombie.
    std::erase_if(openers_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    openers_.push_back(pid);
    return true;
}

bool Application::startProgram(const std::vector<std::string>& args) {
    lastProgram_ = args;
    if (!startPrograms_) return true;
    std::string self = "/proc/self/exe";
    std::vector<std::string> words = args;
    std::vector<char*> argv{self.data()};
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::erase_if(openers_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    pid_t pid;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    openers_.push_back(pid);
    return true;
}

}  // namespace engine
