/*
 * Runs a private cupsd with one cups-pdf queue in a scratch directory, so that tests can print for
 * real and get PDF files back. The constructor checks what the server needs and calls Start, which
 * writes the settings, forks the server, waits for its socket and only then adds the queue with
 * lpadmin. Any step that fails leaves its reason in `why`. Printed polls the output folder, and
 * the destructor stops the server before deleting its files.
 */
#include "tests/cups_server.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "tests/pdf_readback.h"
#include "tests/scenario_harness.h"

namespace fs = std::filesystem;

namespace {

const char* const CupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// Connecting proves that a process is listening, which the mere presence of the socket file would
// not.
bool SocketAnswers(const fs::path& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the field is copied into a zeroed structure, so the path stays
    // terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

}  // namespace

// The process id keeps the queue name, and the settings file named after it in the shared
// /etc/cups, apart between tests running at once.
CupsServer::CupsServer() : queue("bdtovar-test-" + std::to_string(getpid())) {
    if (geteuid() != 0) {
        why = "cups-pdf prints only under a cupsd run as root, and this test is not root";
        return;
    }
    if (access("/usr/sbin/cupsd", X_OK) != 0 || access(CupsPdfPpd, R_OK) != 0) {
        why = "cupsd or cups-pdf is not installed (tools/setup-deps.sh installs them)";
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "bdtovar-cups-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        why = "no scratch directory";
        return;
    }
    root = pattern;
    ready = Start();
}

bool CupsServer::Start() {
    // The filters run as the lp user: the directories must be open to it.
    chmod(root.c_str(), 0755);
    for (const char* dir : {"spool", "cache", "state", "log", "pdf", "pdf-spool"}) fs::create_directory(root / dir);
    fs::create_directory(root / "tmp");
    // mkdir's mode is cut by the umask, chmod's is not. The sticky bit lets other users create
    // files here but not remove each other's.
    chmod((root / "tmp").c_str(), 01777);
    const std::string r = root.string();
    WriteText(root / "cups-files.conf",
              "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " + r +
                  "/cache\nStateDir " + r + "/state\nAccessLog " + r + "/log/access_log\nErrorLog " + r +
                  "/log/error_log\nPageLog " + r + "/log/page_log\nPrintcap " + r + "/printcap\n");
    // The server listens on a socket inside the scratch directory and on no network port; the open
    // policy lets lpadmin work without a password.
    WriteText(root / "cupsd.conf", "Listen " + r +
                                       "/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                       "DefaultAuthType None\n<Policy default>\n<Limit All>\n"
                                       "Order allow,deny\nAllow all\n</Limit>\n</Policy>\n");
    pdfConfig = fs::path("/etc/cups") / ("cups-pdf-" + queue + ".conf");
    WriteText(pdfConfig, "Out " + r + "/pdf\nAnonDirName " + r + "/pdf\nSpool " + r + "/pdf-spool\nLog " + r +
                             "/log\n");
    if (!fs::exists(pdfConfig)) {
        why = "cannot write " + pdfConfig.string() + ", where cups-pdf reads a queue's settings";
        return false;
    }
    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    pid = fork();
    if (pid == 0) {
        // The server ends with the test, however the test ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string out = r + "/log/cupsd.out";
        if (!freopen(out.c_str(), "wb", stdout) || !freopen(out.c_str(), "ab", stderr)) _exit(127);
        // With -f cupsd stays in the foreground, so `pid` is the server itself and can be waited
        // for and signalled.
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (r + "/cupsd.conf").c_str(), "-s",
              (r + "/cups-files.conf").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0 || !WaitForSocket()) {
        why = "cupsd did not start: " + ReadBytes(root / "log/cupsd.out") + ErrorLog();
        return false;
    }
    // Set before lpadmin runs, as it and other CUPS clients started from here find the server
    // through this variable.
    setenv("CUPS_SERVER", (root / "cups.sock").c_str(), 1);
    const ProgramRun added = RunIn(root, {"lpadmin", "-p", queue, "-E", "-v", "cups-pdf:/" + queue, "-P", CupsPdfPpd});
    if (added.status != 0) {
        why = "lpadmin could not add the cups-pdf queue: " + added.err;
        return false;
    }
    // The server's default printer, as a shop's one printer is.
    if (RunIn(root, {"lpadmin", "-d", queue}).status != 0) {
        why = "lpadmin could not make the queue the default";
        return false;
    }
    return true;
}

// Waits up to about 10 seconds (200 tries, 50 ms apart), but gives up at once if the server has
// exited.
bool CupsServer::WaitForSocket() {
    for (int i = 0; i < 200; ++i) {
        if (SocketAnswers(root / "cups.sock")) return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // The child is already reaped; -1 keeps the destructor from signalling a process id
            // that may since belong to another process.
            pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Looks at least once, even with `seconds` 0. When time runs out it returns what is there, perhaps
// fewer than `count` files or one still being written, so callers must check the size.
std::vector<fs::path> CupsServer::Printed(size_t count, int seconds) const {
    std::vector<fs::path> files;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        files.clear();
        for (const auto& entry : fs::directory_iterator(root / "pdf"))
            if (entry.path().extension() == ".pdf") files.push_back(entry.path());
        // A job is done when the server lists it no more among those not
        // completed: cups-pdf has then finished its file.
        if (files.size() >= count && RunIn(root, {"lpstat", "-h", (root / "cups.sock").string(), "-o", queue}).out.empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < until);
    // Oldest first, so the files follow the order in which they were finished.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return fs::last_write_time(a) < fs::last_write_time(b);
    });
    return files;
}

std::string CupsServer::ErrorLog() const { return root.empty() ? "" : ReadBytes(root / "log/error_log"); }

CupsServer::~CupsServer() {
    if (pid > 0) {
        unsetenv("CUPS_SERVER");
        // Waiting for the exit matters: a server still running could write into the directory
        // while it is being removed.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (!pdfConfig.empty()) fs::remove(pdfConfig);
    if (!root.empty()) fs::remove_all(root);
}
