/*
 * Restores in two stages, so that the target is replaced last. The chosen version is copied into a
 * new AtomicFile while a digest is taken of the same bytes, and that digest must equal the one in
 * the version's index line. Only then are the present contents kept and the new file put in place.
 * An earlier refusal returns OpFailed without reaching Replace.
 */
#include "productdb/version_restore.h"

#include <cstdio>
#include <vector>

#include "operation/log.h"
#include "productdb/file_history.h"
#include "textio/descriptor_io.h"
#include "textio/file_choice.h"
#include "textio/file_identity.h"
#include "textio/file_lock.h"
#include "textio/result_target.h"
#include "textio/safe_write.h"

namespace {

bool FindVersion(const char* path, const std::string& id, VersionLine& found) {
    for (const VersionLine& line : ListVersions(path))
        if (line.id == id) {
            found = line;
            return true;
        }
    return false;
}

// Copies the version into the new file, noting its digest on the way.
bool CopyVersion(int version, AtomicFile& out, ContentDigest& digest) {
    DigestBuilder builder;
    char buffer[65536];
    for (int64_t n; (n = ReadDescriptor(version, buffer, sizeof buffer)) != 0;) {
        // A negative n is tested first, so it never turns into a huge size_t. A short write also
        // ends the copy, before its block enters the digest.
        if (n < 0 || std::fwrite(buffer, 1, static_cast<size_t>(n), out.Stream()) != static_cast<size_t>(n))
            return false;
        builder.Add(buffer, static_cast<size_t>(n));
    }
    digest = builder.Finish();
    return true;
}

// The present contents kept as a version and as the bak copy; false when
// the history could not take them (the restore would lose them).
bool KeepPresentContents(AtomicFile& out, const char* path) {
    char bak[PathBufferSize];
    std::snprintf(bak, sizeof bak, "%s", path);
    // The two copies weigh differently: a failed bak is only logged, while a failed KeepVersion
    // stops the restore.
    if (ReplaceExtension(bak, "bak") != ExtensionReplaced || out.KeepOldAs(bak) == AtomicFile::Backup::Failed)
        LogLine("Ошибка переименования *.tov -> *.bak");
    return KeepVersion(path) != VersionKept::Failed;
}

}  // namespace

OpResult RestoreVersion(const char* path, const std::string& id) {
    VersionLine line;
    if (!FindVersion(path, id, line)) {
        LogLinef("Версия %s не найдена", id.c_str());
        return OpFailed;
    }
    // Never through a link; a present file is locked until its replacement.
    if (!AcceptResultTarget(path)) return OpFailed;
    FileLock lock;
    FileHandle present;
    // With no regular file at the path this test is skipped and nothing is locked; an existing one
    // must both open and lock.
    if (KindOfPath(path) == PathKind::Regular &&
        (!(present = FileHandle(OpenInputFile(path))) || !LockChosenFile(lock, present.get(), path)))
        return OpFailed;
    const int version = OpenVersion(path, id);
    AtomicFile out;
    ContentDigest digest;
    // The chain stops at its first failure, so Finish runs only after a whole copy; the descriptor
    // is closed below either way.
    const bool copied = version >= 0 && out.Begin(path) && CopyVersion(version, out, digest) && out.Finish();
    if (version >= 0) CloseDescriptor(version);
    if (!copied) {
        NotifyUser((std::string("Не могу записать файл \r(") + path + ")").c_str());
        return OpFailed;
    }
    if (digest.sha256 != line.sha256) {
        LogLinef("Версия %s изменена после сохранения. Восстановление не выполнено", id.c_str());
        return OpFailed;
    }
    if (!KeepPresentContents(out, path) || !out.Replace()) {
        LogLine("Файл оставлен без изменений");
        return OpFailed;
    }
    LogLinef("Восстановлена версия от %s", VersionTimeText(id).c_str());
    return OpSucceeded;
}
