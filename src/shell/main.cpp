#include "program.h"

int main(int argc, char *argv[])
{
    return zodiquill::runProgram(argc, argv);
}
