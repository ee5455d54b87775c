// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's own mineral file of one row, in the library's columns: a sample
// measured in the lab, named "Mi muestra 1".

constexpr char kUserMineralFile[]
    = "nombre\tname\tgrupo\tnα\tnβ\tnγ\tsigno\t2V\tcomposición\tfuente\tsistema\tcelda\torientación\t"
      "elongación\texfoliaciones\tcolor\tfuente_orientación\tserie\n"
      "Mi muestra 1\tMy sample 1\tMis minerales\t1.544\t1.544\t1.553\tuniáxico +\t\t\tusuario\t"
      "trigonal\t\tε=c\t\t\tincoloro\tusuario\t\n";
