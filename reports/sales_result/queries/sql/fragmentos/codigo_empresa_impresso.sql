-- A company's code as printed (the argument is the alias of the company's
-- table): below 100 two digits after a sign blank (" 01"), as the number
-- format '09' gives them; from 100 up every digit ("100"), where '09' would
-- print "##".
CASE WHEN {{:}}.codigo_empresa < 100 THEN to_char({{:}}.codigo_empresa, '09')
     ELSE {{:}}.codigo_empresa::text
END
