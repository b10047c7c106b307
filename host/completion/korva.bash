# bash completion for korva_report and korva_query (installed under both
# names). The options come from the program's own --help.
_korva()
{
    local cur prev words cword
    _init_completion -s || return
    case $prev in
        --pdf | --xlsx | --log)
            _filedir
            return ;;
        --png)
            _filedir -d
            return ;;
        --db | --from | --to | --mes | --data-cotacao | --valor-cotacao | --empresas | --linhas | --tabelas | \
        --almoxarifado | --agente | --cliente | --matriz | --cnpj-matriz | --pedido | --produto | --regiao | \
        --categoria | --tipo-cliente | --moeda | --converter-para | --company | --empresa-atual | \
        --codigo-empresa | --numero-tabela)
            return ;;
        --language)
            COMPREPLY=($(compgen -W '1 2 3' -- "$cur"))
            return ;;
        --vendas)
            COMPREPLY=($(compgen -W 'somente transferencias ambas' -- "$cur"))
            return ;;
        --comparar)
            COMPREPLY=($(compgen -W 'mes-anterior ano-anterior' -- "$cur"))
            return ;;
        --sql)
            ;;
    esac
    $split && return
    local help
    help=$("$1" --help 2>/dev/null) || return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    # The positional word: the report type or the query's name, as --help lists them.
    local choices
    choices=$(sed -n 's/^\(TYPE\|QUERY\): //p' <<<"$help" | tr -d ',.' | sed 's/\bor\b//g')
    COMPREPLY=($(compgen -W "$choices" -- "$cur"))
}
complete -F _korva korva_report korva_query
