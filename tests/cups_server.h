#pragma once
// A print server of the test's own: Debian's cupsd, configured in a scratch
// directory and listening on a socket there (no system service is used or
// touched), with one queue on the cups-pdf virtual printer whose PDF files
// land in the scratch directory too. CUPS_SERVER names the socket for the
// test's process and its children while the object lives, so that Qt's
// printers are this server's.
//
// cups-pdf runs only under a cupsd started as root, and reads the queue's
// settings from /etc/cups/cups-pdf-QUEUE.conf: the server is started only as
// root, and that file is removed with the object. Where the server cannot
// start, Ready() is false and Why() says what stopped it.
//
//   CupsServer cups;
//   if (!cups.Ready()) GTEST_SKIP() << "no print server: " << cups.Why();
//   ... print to cups.Queue() ...
//   std::vector<std::filesystem::path> pdfs = cups.Printed(1);

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class CupsServer {
public:
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    bool Ready() const { return ready; }
    const std::string& Why() const { return why; }
    const std::string& Queue() const { return queue; }

    // The PDF files cups-pdf wrote, once `count` jobs are done or `seconds`
    // have passed (then what there is), oldest first.
    std::vector<std::filesystem::path> Printed(size_t count, int seconds = 60) const;
    // The server's error log, to show when a job went wrong.
    std::string ErrorLog() const;

private:
    bool Start();
    bool WaitForSocket();

    std::filesystem::path root;
    std::string queue;
    std::filesystem::path pdfConfig;  // /etc/cups/cups-pdf-QUEUE.conf
    pid_t pid = -1;
    bool ready = false;
    std::string why;
};
