#include "ui/application.h"
#include "ui/principal.h"

int main(int argc, char **argv)
{
    telvandor::TELVANDOR app(argc, argv);
    telvandor::principal().show();
    return app.exec();
}
