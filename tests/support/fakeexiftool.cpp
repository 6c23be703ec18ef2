// A stand-in for ExifTool in stay-open mode that misbehaves on command. It reads argument lines
// from standard input and runs a block at "-execute", or at "-executeN", whose answer then ends
// in "{readyN}" as ExifTool's does. Lines of a block:
//   -ver           a version line padded with blanks
//   fake:echo      every line of the block back, as received
//   fake:pid       the process id
//   fake:parts     a three-line answer in three writes, the marker split between two of them
//   fake:crlf      an answer whose marker ends in carriage return and line feed
//   fake:nomarker  an answer that never ends
//   fake:short     a few bytes, shorter than the marker, and no marker
//   fake:after     an answer followed by bytes after its marker
//   fake:late=MS   the answer after MS milliseconds
//   fake:stderr=N  N bytes on standard error before the answer
//   fake:die       ends at once, without an answer
//   an existing file's path: the file's content is the answer (a canned ExifTool reply); a file
//                  beginning with "fake:hang" leaves it silent for good, one beginning with
//                  "fake:die" ends it; one beginning with a line "fake:slow=MS" is answered
//                  with the rest of its content after MS milliseconds; one beginning with a line
//                  "fake:writedie" ends it when a write ("-overwrite_original") names it, one
//                  beginning with "fake:writeerror=TEXT" has such a write fail as ExifTool's does
//                  ("Error: TEXT - <path>" on standard error, the summary of none updated); a
//                  read of either gets the rest of its content
// A block with "-j" (the read of the tags a write is about to change) answers for its file, beyond
// a hang or an end, a JSON list holding only the file's name: none of the tags are there; for a
// file beginning with "fake:nojson" the rest of its content instead.
// A block naming more than one path (lines beginning with "/") is answered as ExifTool answers
// a read of many files: for each existing one a line "======== <path as given>" and its content,
// then "    N image files read" and, when some do not exist, "    M files could not be read".
// A "fake:hang" or "fake:die" file there stops it after the earlier files' output and its own
// header line have been written, as ExifTool writes each header before reading the file.
// "-stay_open" and "false" end it. With WAYFIX_FAKE_LOG set, every block is appended to that
// file, its lines followed by its "-execute" line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void write(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            std::exit(1);
        done += size_t(written);
    }
}

void pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int valueAfter(const std::string &line, const std::string &prefix)
{
    return std::atoi(line.c_str() + prefix.size());
}

bool startsWith(const std::string &line, const std::string &prefix)
{
    return line.compare(0, prefix.size(), prefix) == 0;
}

bool isPath(const std::string &line)
{
    return !line.empty() && line[0] == '/';
}

bool isRegularFile(const std::string &path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// ExifTool's summary line: the count right-aligned in five columns.
std::string summaryLine(int count, const char *text)
{
    char number[16];
    std::snprintf(number, sizeof number, "%5d", count);
    return std::string(number) + " " + text + "\n";
}

void run(const std::vector<std::string> &block, const std::string &number)
{
    const std::string marker = "{ready" + number + "}\n";
    std::string answer;
    int paths = 0;
    for (const std::string &line : block)
        paths += isPath(line) ? 1 : 0;
    const bool manyFiles = paths > 1;
    bool writes = false;
    bool json = false;
    for (const std::string &line : block) {
        writes = writes || line == "-overwrite_original";
        json = json || line == "-j";
    }
    int filesRead = 0;
    int filesMissing = 0;
    for (const std::string &line : block) {
        if (line == "-ver") {
            answer += "  99.01 \n";
        } else if (line == "fake:echo") {
            for (const std::string &received : block)
                answer += received + "\n";
        } else if (line == "fake:pid") {
            answer += std::to_string(::getpid()) + "\n";
        } else if (line == "fake:parts") {
            write(1, "one\n");
            pause(100);
            write(1, "two\nthree\n{rea");
            pause(100);
            write(1, "dy" + number + "}\n");
            return;
        } else if (line == "fake:crlf") {
            write(1, "windows\r\n{ready" + number + "}\r\n");
            return;
        } else if (line == "fake:nomarker") {
            write(1, "partial\n");
            return;
        } else if (line == "fake:short") {
            write(1, "abc");
            return;
        } else if (line == "fake:after") {
            write(1, "answer\n" + marker + "XYZ");
            return;
        } else if (startsWith(line, "fake:late=")) {
            pause(valueAfter(line, "fake:late="));
            answer += "late\n";
        } else if (startsWith(line, "fake:stderr=")) {
            write(2, std::string(size_t(valueAfter(line, "fake:stderr=")), 'e'));
            answer += "ok\n";
        } else if (line == "fake:die") {
            std::exit(0);
        } else if (isPath(line)) {
            if (manyFiles) {
                if (!isRegularFile(line)) {
                    ++filesMissing;
                    continue;
                }
                ++filesRead;
                answer += "======== " + line + "\n";
            }
            std::ifstream file(line, std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            const bool stops =
                startsWith(content.str(), "fake:hang") || startsWith(content.str(), "fake:die");
            if (manyFiles && stops) {
                write(1, answer);
                answer.clear();
            }
            if (startsWith(content.str(), "fake:hang"))
                for (;;)
                    pause(1000);
            if (startsWith(content.str(), "fake:die"))
                std::exit(0);
            std::string text = content.str();
            if (startsWith(text, "fake:write")) {
                const size_t lineEnd = text.find('\n');
                const std::string first = text.substr(0, lineEnd);
                text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd + 1);
                if (writes && first == "fake:writedie")
                    std::exit(0);
                if (writes && startsWith(first, "fake:writeerror=")) {
                    write(2, "Error: " + first.substr(16) + " - " + line + "\n");
                    answer += summaryLine(0, "image files updated");
                    answer += summaryLine(1, "files weren't updated due to errors");
                    continue;
                }
            }
            if (json && !startsWith(text, "fake:nojson")) {
                std::string name;
                for (const char c : line)
                    name += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
                answer += "[{\n  \"SourceFile\": \"" + name + "\"\n}]\n";
                continue;
            }
            if (startsWith(text, "fake:nojson"))
                text.erase(0, std::min(text.size(), text.find('\n') + 1));
            if (startsWith(text, "fake:slow=")) {
                pause(valueAfter(text, "fake:slow="));
                const size_t lineEnd = text.find('\n');
                text.erase(0, lineEnd == std::string::npos ? text.size() : lineEnd + 1);
            }
            answer += text;
        }
    }
    if (manyFiles) {
        answer += summaryLine(filesRead, "image files read");
        if (filesMissing > 0)
            answer += summaryLine(filesMissing, "files could not be read");
    }
    write(1, answer + marker);
}

}  // namespace

int main()
{
    std::vector<std::string> block;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "false" && !block.empty() && block.back() == "-stay_open")
            return 0;
        if (startsWith(line, "-execute") &&
            line.find_first_not_of("0123456789", 8) == std::string::npos) {
            if (const char *log = std::getenv("WAYFIX_FAKE_LOG")) {
                std::ofstream out(log, std::ios::app | std::ios::binary);
                for (const std::string &received : block)
                    out << received << '\n';
                out << line << '\n';
            }
            run(block, line.substr(8));
            block.clear();
        } else {
            block.push_back(line);
        }
    }
    return 0;
}
