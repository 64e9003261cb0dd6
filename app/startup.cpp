// Start-up (while the main window is built) and the end of work: the work
// directory chosen, the trace file, bd.cfg.

#include <cstring>

#include "app/startup.h"
#include "operation/log.h"
#include "scanner/port_names.h"
#include "scanner/scanner.h"
#include "textio/cp1251.h"
#include "textio/current_directory.h"
#include "textio/file_choice.h"
#include "textio/os_files.h"
#include "textio/regular_file.h"
#include "textio/safe_write.h"
#include "toolkit/services.h"

namespace {

constexpr char ConfigDirectory[] = "/yrm_cfg.kxe";

// The directory the command line named is the work directory. Else the
// configuration directory is when a file can be created in it; otherwise
// the current directory is. The probe is a new file of a name of its own,
// removed again: no file already there is touched.
void ChooseWorkDirectory(std::string& workDirectory) {
    if (!workDirectory.empty()) return;
    workDirectory = CurrentDirectory();
    AtomicFile probe;
    if (probe.Begin((std::string(ConfigDirectory) + PathSeparator + "test_file").c_str()))
        workDirectory = ConfigDirectory;
}

// The temporary files that killed runs left in the program's own folders
// (not in the work directory itself, which may be any folder of the user's).
void RemoveLeftovers(const std::string& workDirectory) {
    for (const char* folder : {"BD_TOVAR", "REPORT", "LOG"}) {
        std::string native;
        if (SystemPath(JoinDirNoCase(workDirectory, folder).c_str(), native)) RemoveLeftoverTemporaries(native);
    }
}

void FillSpeedList(ScannerSettings& scanner, tk::Control& speed) {
    for (uint32_t baud : ScannerSpeeds) tk::AddItem(speed, std::to_string(baud));
    tk::SetItemIndex(speed, 3);
    scanner.baud = 9600;
}

// Lists "Нет" and every port from 1 to 16 that opens.
void FillPortList(ScannerSettings& scanner, tk::Control& com) {
    tk::AddItem(com, "Нет");
    std::memset(scanner.portNumbers, 0, sizeof scanner.portNumbers);
    int listed = 0;
    for (int port = 1; port <= 16; ++port) {
        const PortOpenResult result = OpenScannerPort(port, 9600);
        CloseScannerPort();
        if (result != PortOpened) continue;
        tk::AddItem(com, "Com " + std::to_string(port));
        scanner.portNumbers[++listed] = static_cast<uint8_t>(port);
    }
    tk::SetItemIndex(com, 0);
}

void OpenTraceFile(OperationLog& log, const std::string& workDirectory) {
    const std::string path = JoinDirNoCase(workDirectory, "log") + PathSeparator + "bd.log";
    // A start again with the same session lets go of the earlier trace
    // first: its lock would keep this one off the file.
    log.CloseTrace();
    log.trace = CreateOutputFile(path.c_str());
    LogLine(log.trace ? "Регистрация трассировки в файл:"
                      : "Нет регистрации трассировки в файл - нет каталога:");
    LogLine(path.c_str());
}

std::string ConfigPath() { return InWorkDirectory("bd.cfg"); }

void ReadScannerConfig(ScannerSettings& scanner, tk::Control& com, tk::Control& speed) {
    unsigned char bytes[2];
    size_t got = 0;
    if (std::FILE* f = OpenRegularFile(ConfigPath().c_str())) {
        got = std::fread(bytes, 1, 2, f);
        std::fclose(f);
    }
    ApplyScannerConfig(scanner, com, speed, bytes, got);
}

void WriteScannerConfig(const ScannerSettings& scanner) {
    if (scanner.portIndex < 0 || scanner.portIndex > 16) return;
    int speed = -1;
    for (int i = 0; i < 9; ++i)
        if (ScannerSpeeds[i] == scanner.baud) speed = i;
    if (speed < 0) return;
    // Written whole or not at all, and a link in its place is replaced, never
    // written through.
    AtomicFile out;
    if (!out.Begin(ConfigPath().c_str())) return;
    std::fprintf(out.Stream(), "%c%c", 0x30 + scanner.portNumbers[scanner.portIndex], '0' + speed);
    if (out.Finish()) out.Replace();
}

}  // namespace

void PrepareWork(Session& session, tk::Control& com, tk::Control& speed) {
    FillSpeedList(session.scanner, speed);
    // The work directory comes before the port probe, so that its ports.cfg
    // maps the ports that are probed.
    ChooseWorkDirectory(session.workDirectory);
    RemoveLeftovers(session.workDirectory);
    LoadPortMap();
    FillPortList(session.scanner, com);
}

void BeginWork(Session& session, tk::Control& com, tk::Control& speed) {
    OpenTraceFile(session.log, session.workDirectory);
    ReadScannerConfig(session.scanner, com, speed);
    session.log.abortRequested = false;
    session.scanner.stop = false;
}

void ApplyScannerConfig(ScannerSettings& scanner, tk::Control& com, tk::Control& speed,
                        const unsigned char* bytes, size_t count) {
    if (count < 2) {
        scanner.baud = 9600;
        scanner.portIndex = 1;
        return;
    }
    tk::SetItemIndex(com, 0);
    scanner.portIndex = 0;
    const int wanted = bytes[0] - 0x30;
    int match = -1;
    const int listed = static_cast<int>(com.items.size());
    for (int i = 0; i < listed && i < 17; ++i)
        if (scanner.portNumbers[i] == wanted) {
            match = i;
            break;
        }
    if (match < 0 && listed > 1) match = 1;
    if (match >= 0) {
        tk::SetItemIndex(com, match);
        scanner.portIndex = match;
    }
    if (bytes[1] >= '0' && bytes[1] <= '8') {
        scanner.baud = ScannerSpeeds[bytes[1] - '0'];
        tk::SetItemIndex(speed, bytes[1] - '0');
    } else {
        scanner.baud = 9600;
        scanner.portIndex = 1;
    }
}

void FinishWork(Session& session) {
    WriteScannerConfig(session.scanner);
    LogLine("Работа завершена");
    session.log.CloseTrace();
}
