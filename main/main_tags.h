#pragma once
// The runner's `tags` command (main/main_tags.cpp); argv[1] is "tags".
int RunTagsCommand(int argc, char** argv);
